/*
 * Turns an amount in rupees into an order for a crypto payment and shows where to send it. Typing
 * keeps the dollar value up to date; OnRedeem() checks the input and starts PostRedeem(), which
 * fills in the address, its QR code and the sum to send.
 */
#include "wallet/crypto.h"

#include "core/checks.h"
#include "wallet/amounts.h"
#include "wallet/qr_code_helper.h"

using namespace wallet;

namespace routes {

constexpr Route CryptoPayment = WebRoute("/api/Plan/Place_Order_NowPayment");

}  // namespace routes

namespace {

constexpr int kPixelsPerModule = 20;

struct PaymentData {
    QString pay_address;
    QString pay_amount;  // A text, so that no digit is lost.
    QString coin_type;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PaymentData, (), (pay_address, pay_amount, coin_type, message, code))

}  // namespace

Crypto::Crypto(Services& services) : LobbyPanel(services) {
    connect(this, &Crypto::amounttextChanged, this, &Crypto::reset);
}

// Runs on every edit of the amount, so an address ordered for the former amount disappears at
// once.
void Crypto::reset() {
    qrCodeImage = QImage();
    addresstext = "";
    paynowtext = Dollars();
}

// For example, 830 rupees at a stored rate of 83 give "10".
QString Crypto::Dollars() const {
    const std::optional<double> rupees = Number(amounttext());
    const auto dollars = rupees ? InDollars(*rupees, app.configuration.getdollar()) : std::nullopt;
    return dollars ? SevenDigits(*dollars) : "";
}

void Crypto::OnRedeem() {
    const std::initializer_list<Check> checks{
        {loading()},
        {Number(amounttext()).value_or(0) <= 0, "Please enter a valid amount"},
        {Dollars().isEmpty(), "The dollar rate is not available"},
    };
    if (Pass(app.common, checks)) Start(PostRedeem(Dollars(), amounttext()));
}

// Both texts are taken by value, so the routine still holds what was ordered if the player edits
// the field during the wait.
Routine Crypto::PostRedeem(QString dollars, QString rupees) {
    const auto guard = Raise(loading);
    // Mind the field names: "amount" carries the dollars and "coin" the rupees.
    const auto order = co_await app.api.PostUrlEncoded<PaymentData>(
        routes::CryptoPayment, app.configuration.SessionFields({{"amount", dollars}, {"coin", rupees}}));
    if (order.code != reply_code::kOk) co_return ShowToast(order.message);
    // Beside another amount, this address would invite the wrong payment.
    if (rupees != amounttext()) co_return;

    qrCodeImage = QrCodePicture(order.pay_address, kPixelsPerModule);
    addresstext = order.pay_address;
    paynowtext = "Pay now " + order.pay_amount + ' ' + order.coin_type;
}

void Crypto::copytext() {
    app.platform.SetClipboardText(addresstext());
    ShowToast("Address Copied");
}
