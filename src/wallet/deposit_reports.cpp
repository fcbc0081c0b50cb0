/*
 * Runs two forms for payments made outside the app, which share their checks, the sending flag and
 * the QR download. Each form fetches its own code, and SubmitReport() leads through ReportOnce()
 * to the form's own Report(). Both post to the same route, where the "type" field tells them
 * apart. The USDT form also shows the sum in dollars and lists earlier purchases.
 */
#include "wallet/deposit_reports.h"

#include "core/checks.h"
#include "wallet/amounts.h"
#include "wallet/purchase_records.h"

using namespace wallet;

namespace routes {

constexpr Route addcashgetQR = WebRoute("/api/Plan/get_qr");
constexpr Route USDT_Get_QR = WebRoute("/api/Plan/get_usdt_qr");
constexpr Route addcash = WebRoute("/api/Plan/addcash");

}  // namespace routes

namespace {

constexpr Seconds kUsdtToastTime = 4s;
// Starts with a comma because it is appended to the server's message.
constexpr auto kUsdtThanks =
    ", Thank you for the purchase, our team will shortly add your amount into your wallet.";

struct GetQRApiResponse {
    QString qr_image;
    QString usdt_address;
};
BOOST_DESCRIBE_STRUCT(GetQRApiResponse, (), (qr_image, usdt_address))

}  // namespace

void DepositReport::SubmitReport() {
    const std::initializer_list<Check> checks{
        {sending()},
        {utr().isEmpty(), "Please enter UTR Address"},
        {screenshot.Upload().isEmpty(), "Please upload the Screen Shot of your payment"},
    };
    if (Pass(app.common, checks)) Start(ReportOnce());
}

// Wraps the form's Report() so that sending stays raised until the answer has been dealt with.
// SubmitReport() checks that flag, so neither form has to guard against a second tap itself.
Routine DepositReport::ReportOnce() {
    const auto guard = Raise(sending);
    co_await Report();
}

Routine DepositReport::DownloadQR(QString qr_image) {
    // The player pays to what this shows, so a code that cannot be fetched securely shows none at all.
    if (!ImageUtil::IsSecureAddress(qr_image)) qrCodeImage = QImage();
    const QImage picture = co_await app.images.GetSpriteFromURLAsync(qr_image);
    if (!picture.isNull()) qrCodeImage = picture;
}

void ManualUpi::Reset() {
    utr = "";
    screenshot.Clear();
}

Routine ManualUpi::QR_API() {
    LogDebug("RES_Check + API-Call + QR_API");
    const auto reply = co_await Ask<GetQRApiResponse>(routes::addcashgetQR);
    // Opened before the picture is fetched, so a slow download does not hold the panel back.
    Open();
    co_await DownloadQR(reply.qr_image);
}

Routine ManualUpi::Report() {
    LogDebug("RES_Check + API-Call + Manual_Payment_API");
    const Fields form{
        {"utr", utr()},
        {"price", QString::number(amount())},
        {"ss_image", screenshot.Upload()},
        {"type", "0"},
    };
    const auto reply = co_await Ask<messageprint>(routes::addcash, form);
    ShowToast(reply.message);
    popup.ButtonCancel();
    // Only an accepted report empties the form; after a refusal the reference and screenshot
    // remain for another try.
    if (reply.code == reply_code::kOk) Reset();
}

// The amount must be set before the panel is shown, because the text to pay is worked out here.
void USDTManual::OnShown() {
    screenshot.Clear();
    qrFetch_.Restart(API_GETQR());
    const std::optional<double> dollars = InDollars(amount(), app.configuration.getdollar());
    // At least five characters, padded with zeros: 500 rupees at a rate of 83 read "Please Pay
    // 06.02".
    amountText = dollars ? QString("Please Pay %1").arg(*dollars, 5, 'f', 2, '0') : "";
}

Routine USDTManual::API_GETQR() {
    const auto reply = co_await app.api.PostUrlEncoded<GetQRApiResponse>(routes::USDT_Get_QR,
                                                                         app.configuration.SessionFields());
    // The code of another address must not stay beside this one.
    if (reply.usdt_address != address()) qrCodeImage = QImage();
    // Stored only after the comparison above, which needs the former address. If the address is
    // the same, the picture already shown stays up during the download.
    address = reply.usdt_address;
    co_await DownloadQR(reply.qr_image);
}

void USDTManual::CopyToClipboard() {
    app.platform.SetClipboardText(address());
    app.toast.Show("Address Copied", kUsdtToastTime);
}

Routine USDTManual::Report() {
    LogDebug("RES_Check + API-Call + API_AddCash");
    // The price is sent in rupees, although the panel tells the player a sum in dollars.
    const Fields form{
        {"utr", utr()},
        {"user_id", app.configuration.GetId()},
        {"price", QString::number(amount())},
        {"ss_image", screenshot.Upload()},
        {"token", app.configuration.GetToken()},
        {"type", "USDT"},
    };
    const auto reply = co_await app.api.PostUrlEncoded<messageprint>(routes::addcash, form);
    const bool accepted = reply.code == reply_code::kOk;
    app.toast.Show(reply.message + (accepted ? kUsdtThanks : ""), kUsdtToastTime);
    // The reference is cleared whatever the answer, the screenshot here only on success; OnShown()
    // clears the screenshot in any case.
    utr = "";
    if (accepted) screenshot.Clear();
    popup.ButtonCancel();
}

Task<RecordRows> USDTManual::API_PurchaseHistory() {
    LogDebug("RES_Check + API-Call + API_PurchaseHistory");
    const auto reply = co_await app.api.PostUrlEncoded<PurchaseHistoryData>(
        routes::PurchaseHistory, {{"user_id", app.configuration.GetId()}});
    historypanel.ButtonClick();
    co_return NumberedRows(
        reply.purchase_history, [](const PurchaseHistoryEntry& item, const QString& number) {
            // The last argument is worked out from the status itself: "2" gives "Rejected", and
            // any other status that falls through to it shows a blank.
            const auto state =
                ByState<QString>(item.status, "Pending", "Successfull", item.status == "2" ? "Rejected" : "");
            return RecordRow{{number, item.utr, item.price, item.added_date, state}, StateTint(item.status)};
        });
}
