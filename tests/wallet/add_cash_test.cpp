/*
 * Covers paying money in: choosing a plan or typing an amount, ordering through the gateway,
 * reporting a manual or USDT deposit with proof, and ordering by crypto. The chosen amount lives
 * in PaymentManager, and its two deposit reports take their price from it, so a test has to choose
 * before it reports. Crypto stands apart and works from its own typed text and the stored dollar
 * rate. Requests stay waiting until the test answers them, which lets it tap twice or change the
 * amount in between. QR codes are read back with zbar.
 */
#include <zbar.h>

#include "support/lobby_world.h"
#include "wallet/crypto.h"
#include "wallet/payment_manager.h"

namespace {

constexpr auto kGateway = "/api/Plan/Place_Order_Upi_Gateway";
constexpr auto kReport = "/api/Plan/addcash";
constexpr auto kCryptoOrder = "/api/Plan/Place_Order_NowPayment";

class AddCash : public LobbyTest {
protected:
    // Amounts are divided by this rate, so 1000 is ordered as 12.5 and 2000 shows as 25.
    AddCash() { app.preferences.Set("getdollar", "80"); }

    void Offer(const QString& plans) {
        payment.Open();
        http.Waiting("/api/plan").Reply(R"({"PlanDetails": [)" + plans + "]}");
    }

    void ChooseCustom(const char* amount) {
        payment.custom = amount;
        payment.CustomPayment();
    }

    PaymentManager payment{app};
    Crypto crypto{app};
};

QString Scan(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // Y800 is one grey byte per pixel. QImage pads its lines to four bytes, so the line length
    // stands in for the width; with the true width the rows would shift against each other. The
    // pixels are not copied, so grey has to outlive the scan.
    zbar::Image image(grey.bytesPerLine(), grey.height(), "Y800", grey.constBits(), grey.sizeInBytes());
    zbar::ImageScanner scanner;
    return scanner.scan(image) == 1 ? QString::fromStdString(image.symbol_begin()->get_data()) : "";
}

TEST_F(AddCash, PlansAreSortedBadgedAndSummed) {
    // Of the two plans for 1250 coins the cheaper is kept, and those with no price or with
    // unreadable coins are dropped. The rest are sorted by price. The badge is the gain over the
    // price: 400 coins for 300 give 33.33333%, 90 for 100 give -10%, and an even plan has none.
    Offer(R"({"id": 1, "coin": 1250, "price": 1100}, {"id": 2, "coin": 90, "price": 100},
             {"id": 3, "coin": 500, "price": 500}, {"id": 4, "coin": 1250, "price": 1000},
             {"id": 5, "coin": 400, "price": 300}, {"id": 6, "coin": 5, "price": 0}, {"coin": "x", "price": 9})");
    QStringList chips;
    for (const auto& chip : payment.chips()) chips << chip.price + ' ' + chip.percentage;
    EXPECT_EQ(chips, (QStringList{"100 -10%", "300 33.33333%", "500 ", "1000 25%"}));

    payment.PlaceOrder(0);
    // The first chip loses 10 coins, but a bonus is not shown below zero.
    EXPECT_EQ(payment.bonus(), "0");
    payment.PlaceOrder(3);
    EXPECT_EQ(payment.bonus(), "250");
    payment.Pay();
    payment.Pay();
    EXPECT_EQ(http.Count(kGateway), 1);
    // Chip 3 is plan 4: the position in the sorted list must be turned back into the plan's own
    // id.
    EXPECT_EQ(http.Waiting(kGateway).AllFields(), SessionAnd({{"plan_id", "4"}, {"amount", "1000"}}));
    http.Waiting(kGateway).Reply(R"({"intentData": "upi://pay?am=1000"})");
    EXPECT_EQ(platform.opened, QStringList{"upi://pay?am=1000"});
}

TEST_F(AddCash, AChoiceFollowsItsPlanAndGoesWithIt) {
    Offer(R"({"id": 1, "coin": 100, "price": 100}, {"id": 2, "coin": 200, "price": 200})");
    payment.PlaceOrder(1);
    // Plan 2 moves from position 1 to 0 and changes its price. The choice is held by id, so it
    // follows; once the plan is missing from the next list, the choice is dropped and Pay sends
    // nothing.
    Offer(R"({"id": 2, "coin": 200, "price": 180})");
    EXPECT_EQ(payment.principal(), "180");
    Offer(R"({"id": 3, "coin": 900, "price": 900})");
    EXPECT_EQ(payment.chips.count(), 1);
    payment.Pay();
    EXPECT_EQ(http.Count(kGateway), 0);
}

TEST_F(AddCash, OnlyAWholeAmountAboveZeroIsOrdered) {
    for (const char* amount : {"", "1.5", "-5", "500"}) ChooseCustom(amount);
    EXPECT_EQ(toasts, (QStringList{"Please enter a valid amount", "Please enter a valid amount",
                                   "Please enter a number greater than 0"}));
    // The text can be edited after it was accepted, so Pay checks it again, and of these values
    // only 600 goes out. It belongs to no plan, hence the empty plan_id.
    for (const char* edited : {"0", "00", "", "-1", "2.5", "600"}) {
        payment.custom = edited;
        payment.Pay();
    }
    EXPECT_EQ(http.Waiting(kGateway).AllFields(), SessionAnd({{"plan_id", ""}, {"amount", "600"}}));
    http.Waiting(kGateway).Reply(R"({"code": 406, "message": "Closed"})");
    EXPECT_EQ(LastToast(), "Closed");
    EXPECT_TRUE(platform.opened.isEmpty());
}

TEST_F(AddCash, AReportGoesOutOnceAndItsProofIsNotReused) {
    ChooseCustom("750");
    for (DepositReport* report : std::array<DepositReport*, 2>{&payment.manual, &payment.usdt}) {
        // Emptied for each report, so that the count at the end of the loop covers this one alone.
        http.sent.clear();
        report->SubmitReport();
        EXPECT_EQ(LastToast(), "Please enter UTR Address");
        report->utr = "41";
        const QString proof = PickFor(report->screenshot);
        report->SubmitReport();
        report->SubmitReport();
        EXPECT_EQ(http.Waiting(kReport).Field("price"), "750");
        EXPECT_EQ(http.Waiting(kReport).Field("ss_image"), proof);
        http.Waiting(kReport).Reply();

        // A new UTR without a new picture is refused, because the screenshot was given up with the
        // report that went through.
        report->utr = "42";
        report->SubmitReport();
        EXPECT_EQ(LastToast(), "Please upload the Screen Shot of your payment");
        EXPECT_EQ(http.Count(kReport), 1);
    }
}

TEST_F(AddCash, TheCodeToPayComesOnlyFromASecureAddress) {
    struct Way {
        DepositReport& report;
        std::function<void()> open;
        const char* route;
    };
    const Way ways[] = {
        {payment.manual, [&] { payment.manual.OpenManual(); }, "/api/Plan/get_qr"},
        {payment.usdt, [&] { payment.usdt.Open(); }, "/api/Plan/get_usdt_qr"},
    };
    for (const Way& way : ways) {
        const auto offer = [&](const QString& address) {
            way.open();
            http.Waiting(way.route).Reply(R"({"usdt_address": "a", "qr_image": ")" + address + R"("})");
        };
        http.sent.clear();
        offer("https://pay.example/code.png");
        ServePicture("https://pay.example/code.png", 5);
        EXPECT_EQ(way.report.qrCodeImage().width(), 5);
        // Plain http, an address without a scheme, one without a host, a local file, a bare name
        // and nothing at all: each must also take away the picture shown before. The count below
        // stays at one because none of them is fetched.
        for (const char* address : {"http://pay.example/code.png", "//pay.example/code.png",
                                    "https:///code.png", "file:///code.png", "code.png", ""}) {
            offer(address);
            EXPECT_TRUE(way.report.qrCodeImage().isNull()) << address;
        }
        EXPECT_EQ(http.Count(".png"), 1) << way.route;
    }
}

TEST_F(AddCash, UsdtShowsDollarsOnlyWithARate) {
    ChooseCustom("100");
    // 100 / 90 is 1.11, shown with two digits before the point. A rate of zero or none leaves the
    // text blank instead of dividing by it.
    for (const auto& [rate, text] : {std::pair{"90", "Please Pay 01.11"}, {"0", ""}, {"", ""}}) {
        app.preferences.Set("getdollar", rate);
        payment.usdt.Open();
        EXPECT_EQ(payment.usdt.amountText(), text);
    }
}

TEST_F(AddCash, TheTwoPurchaseListsHaveWordsOfTheirOwn) {
    const QString purchases = R"({"purchase_history": [
        {"id": 8, "utr": "u", "price": 100, "status": 1, "added_date": "2024-12-31 00:05:00"}, {"status": 5}]})";
    // The second reply is empty and the lines are expected to stay, so an empty history does not
    // clear the list.
    for (const QString& reply : {purchases, QString(R"({"purchase_history": []})")}) {
        payment.ClickPurchaseTransactionsButton();
        http.Waiting("purchase_history").Reply(reply);
        EXPECT_EQ(Lines(payment.transactions),
                  (QStringList{"8|100|31-Dec-24\n12:05 AM|Success", "|||Rejected"}));
    }
    payment.usdt.purchaehistorybutton();
    http.Waiting("purchase_history").Reply(purchases);
    // This list numbers its rows instead of using the id, keeps the date as sent, and has no word
    // for status 5.
    EXPECT_EQ(Lines(payment.usdt.history), (QStringList{"1|u|100|2024-12-31 00:05:00|Successfull", "2||||"}));
}

TEST_F(AddCash, ACryptoOrderIsAlwaysForTheTypedAmount) {
    // The first three order nothing, and the repeated 1000 arrives while its order is still
    // waiting, so one request goes out.
    for (const char* typed : {"", "abc", "0", "1000", "1000"}) {
        crypto.amounttext = typed;
        crypto.OnRedeem();
    }
    EXPECT_EQ(http.Count(kCryptoOrder), 1);
    http.Waiting(kCryptoOrder)
        .Reply(R"({"pay_address": "a", "pay_amount": 0.000123456789, "coin_type": "BTC"})");
    EXPECT_EQ(crypto.paynowtext(), "Pay now 0.000123456789 BTC");

    crypto.OnRedeem();
    EXPECT_EQ(http.Waiting(kCryptoOrder).AllFields(), SessionAnd({{"amount", "12.5"}, {"coin", "1000"}}));
    // A failed request must end the loading state, or the next tap would be ignored.
    http.Waiting(kCryptoOrder).Fail();
    EXPECT_FALSE(crypto.loading());

    crypto.OnRedeem();
    // The amount changes while the order for 1000 is on its way. Its address would take payment
    // for the wrong sum, so the late reply is ignored and the text shows 2000 / 80 = 25.
    crypto.amounttext = "2000";
    http.Waiting(kCryptoOrder).Reply(R"({"pay_address": "for 1000"})");
    EXPECT_EQ(crypto.addresstext(), "");
    EXPECT_EQ(crypto.paynowtext(), "25");
}

TEST_F(AddCash, TheQrCodeIsUprightAndReadsBack) {
    const auto order = [&](const QString& address) {
        crypto.OnRedeem();
        http.Waiting(kCryptoOrder).Reply(R"({"pay_address": ")" + address + R"("})");
        return crypto.qrCodeImage();
    };
    crypto.amounttext = "1000";
    EXPECT_EQ(Scan(order("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE")), "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");

    // A decoder also reads mirrored codes, so the layout is checked on the smallest: 21 modules inside 4.
    for (const char* address : {"a", "bc", "def", "ghij"}) {
        const QImage code = order(address);
        // 21 modules and a margin of 4 on both sides make 29, at 20 pixels each 580.
        ASSERT_EQ(code.size(), QSize(580, 580));
        // Reads one pixel per module. The coordinates count from the code's corner, so -1 falls in
        // the margin and reads as light.
        const auto row = [&](int x, int y, int length) {
            QString modules;
            for (int i = x; i < x + length; ++i)
                modules += qGray(code.pixel((i + 4) * 20, (y + 4) * 20)) ? '.' : '#';
            return modules;
        };
        // The finders fill three corners and start at 0 or 21 - 7 = 14. The middle row of each,
        // with the light module on both sides, gives the pattern below.
        for (const QPoint finder : {QPoint(0, 0), QPoint(14, 0), QPoint(0, 14)}) {
            EXPECT_EQ(row(finder.x() - 1, finder.y() + 3, 9), ".#.###.#.");
        }
        EXPECT_EQ(row(0, 8, 2), ".#") << "the format bits of level Q, which a transposed code has elsewhere";
    }
}

}  // namespace
