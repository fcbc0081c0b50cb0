/*
 * Offers chip plans, takes the player's choice or a custom amount, and orders it from the UPI
 * gateway. Showing the screen loads the plans. A choice then sets the amount that both manual
 * payment pieces share, while Pay sends the order itself. The index in chosen ties these steps
 * together: it points into chips, and -1 makes Pay fall back to the custom text.
 */
#include "wallet/payment_manager.h"

#include "core/checks.h"
#include "core/history_date.h"
#include "wallet/amounts.h"
#include "wallet/purchase_records.h"

using namespace wallet;

namespace routes {

constexpr Route PlanChips = WebRoute("/api/plan");
constexpr Route UpiGateway = WebRoute("/api/Plan/Place_Order_Upi_Gateway");

}  // namespace routes

namespace {

struct PlanDetailchip {
    QString id;
    QString coin;
    QString price;
};
BOOST_DESCRIBE_STRUCT(PlanDetailchip, (), (id, coin, price))

struct PlanDetailsWrapper {
    LenientList<PlanDetailchip> PlanDetails;
};
BOOST_DESCRIBE_STRUCT(PlanDetailsWrapper, (), (PlanDetails))

struct OrderDetails {
    QString intentData;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(OrderDetails, (), (intentData, message, code))

double CalculatePercentage(double coin, double price) {
    // A plan that credits 120 for 100 gives (120 - 100) / 100 * 100 = 20. The price must not be 0,
    // which ChipsOf sees to before it calls.
    return (coin - price) / price * 100;
}

// From the smallest up. Of two plans that credit the same, the later counts.
std::vector<PlanChip> ChipsOf(std::vector<PlanDetailchip> plans) {
    // The sort must be stable: plans with equal coins keep the server's order, and that order
    // decides which of them is the later. Unreadable coins sort as 0 and are dropped in the loop.
    std::ranges::stable_sort(plans, {}, [](const PlanDetailchip& plan) { return plan.coin.toInt(); });
    std::vector<PlanChip> chips;
    for (const PlanDetailchip& plan : plans) {
        const std::optional<int> coin = WholeNumber(plan.coin);
        const int price = WholeNumber(plan.price).value_or(0);
        // A price that cannot be read became 0 above, so this one test also refuses it, and keeps
        // the division in CalculatePercentage from a zero.
        if (!coin || price <= 0) {
            LogError("Cannot offer the plan " + plan.id);
            continue;
        }
        PlanChip chip{plan.id, plan.price, plan.coin};
        // With equal texts the percentage stays empty, and so the chip has no badge.
        if (plan.coin != plan.price) chip.percentage = SevenDigits(CalculatePercentage(*coin, price)) + '%';

        // A twin is overwritten where it stands, so each coin text appears once and the order
        // holds.
        const auto twin = std::ranges::find(chips, plan.coin, &PlanChip::coin);
        (twin == chips.end() ? chips.emplace_back() : *twin) = chip;
    }
    return chips;
}

}  // namespace

PaymentManager::PaymentManager(Services& services) : LobbyPanel(services) {
    // The dialogue is only for choosing a way to pay, so it is cancelled whenever either manual
    // popup opens or closes.
    for (PopUpUtil* way : {&manual.popup, &usdt.popup}) {
        connect(way, &PopUpUtil::openChanged, &dialogue, &PopUpUtil::ButtonCancel);
    }
}

Routine PaymentManager::LoadPlans() {
    loading = true;
    // The defaults are set only after a successful load. After a failed one the screen keeps its
    // tab and the custom text.
    if (co_await Try(AvailableChips())) DefaultSet();
    loading = false;
}

Routine PaymentManager::AvailableChips() {
    CommonUtil::CheckLog("RES_Check + API-Call + AvailableChips");
    const auto reply = co_await Ask<PlanDetailsWrapper>(routes::PlanChips);

    // The plan's id is taken before Assign replaces the rows, because chosen is only an index and
    // may point at another plan afterwards.
    const std::optional<QString> chosenId =
        chips.Has(chosen()) ? std::optional(chips[chosen()].planId) : std::nullopt;
    chips.Assign(ChipsOf(reply.PlanDetails));
    if (!chosenId) co_return;

    // The choice stands only if its plan is still on offer, and then on today's terms.
    chosen = -1;
    const auto same = std::ranges::find(chips(), *chosenId, &PlanChip::planId);
    // If no plan matches, same is the end and the index equals the number of chips, say 4 of 4.
    // PlaceOrder refuses that index, and chosen stays -1.
    PlaceOrder(static_cast<int>(same - chips().begin()));
}

void PaymentManager::DefaultSet() {
    ClickAddCashButton();
    manual.Reset();
    custom = "";
}

void PaymentManager::SetAmount(int rupees) {
    // Both pieces get the amount, since the player picks between them only later.
    manual.amount = rupees;
    usdt.amount = rupees;
}

void PaymentManager::PlaceOrder(int chip) {
    if (!chips.Has(chip)) return;
    const PlanChip& plan = chips[chip];
    chosen = chip;
    SetAmount(plan.price.toInt());
    principal = plan.price;
    // Never below zero: a coin of 120 for a price of 100 gives "20", while 90 for 100 gives "0".
    bonus = QString::number(std::max(plan.coin.toLongLong() - plan.price.toLongLong(), 0LL));
    newamount = plan.coin;
}

void PaymentManager::CustomPayment() {
    const std::optional<int> rupees = WholeNumber(custom());
    // An empty optional also compares as less than 0, so the check for a missing number has to
    // come first to give the fitting message.
    const std::initializer_list<Check> checks{
        {!rupees, "Please enter a valid amount"},
        {rupees <= 0, "Please enter a number greater than 0"},
    };
    if (!Pass(app.common, checks)) return;
    // Drops the chosen plan, so that a following Pay orders the custom text and sends an empty
    // plan id.
    chosen = -1;
    SetAmount(*rupees);
    OpenPopUP();
}

void PaymentManager::Pay() {
    if (ordering()) return;
    // Copied, so the order does not depend on a row that a reload of the plans may replace.
    const PlanChip order = chips.Has(chosen()) ? chips[chosen()] : PlanChip{.planId = "", .price = custom()};
    if (WholeNumber(order.price).value_or(0) <= 0) return ShowToast("Please Enter Amount Greater than 0");
    Start(PlaceOrderAPI(order.planId, order.price));
}

Routine PaymentManager::PlaceOrderAPI(QString plan_id, QString amount) {
    // Holds ordering up until the coroutine ends, whichever way it ends. Pay does nothing in the
    // meantime.
    const auto guard = Raise(ordering);
    LogDebug("RES_Check + API-Call + PlaceOrder " + plan_id + " , " + amount);
    const auto order =
        co_await Ask<OrderDetails>(routes::UpiGateway, {{"plan_id", plan_id}, {"amount", amount}});
    if (order.code != reply_code::kOk) co_return ShowToast(order.message);

    LogDebug("RES_Check + url open " + order.intentData);
    if (!app.platform.ViewIntent(order.intentData)) {
        LogError("No application can handle this intent. URL: " + order.intentData);
    }
}

void PaymentManager::ClickPurchaseTransactionsButton() {
    showsTransactions = true;
    transactions.Load(PurchaseHistoryAPI());
}

Task<RecordRows> PaymentManager::PurchaseHistoryAPI() {
    LogDebug("RES_Check + API-Call + PurchaseHistoryAPI");
    const auto reply = co_await Ask<PurchaseHistoryData>(routes::PurchaseHistory);
    if (reply.code != reply_code::kOk)
        LogDebug("RES_CHECK:" + reply.message + "CODE:" + QString::number(reply.code));
    // A refused or empty reply gives back the present rows, so the table keeps what it showed.
    if (reply.code != reply_code::kOk || reply.purchase_history.empty()) co_return transactions.rows();

    // The row number goes unused here, as the first column shows the purchase's own id.
    co_return NumberedRows(reply.purchase_history, [](const PurchaseHistoryEntry& entry, const QString&) {
        const auto state = ByState<QString>(entry.status, "Pending", "Success", "Rejected");
        return RecordRow{{entry.id, entry.price, FormatDateTime(entry.added_date), state},
                         StateTint(entry.status)};
    });
}
