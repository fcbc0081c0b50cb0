/*
 * Lets the player withdraw by a redeem card or by an amount of their own, and shows the log of
 * past withdrawals. Both ways end in WithdrawAPI, which sends one request at a time and announces
 * an accepted one through withdrawn. The balances are copies from the configuration, read again
 * whenever the preferences change.
 */
#include "wallet/withdraw_manager.h"

#include "core/history_date.h"
#include "wallet/purchase_records.h"

using namespace wallet;

namespace routes {

constexpr Route Redeem_list = WebRoute("/api/Redeem/list");
constexpr Route Redeem_Withdraw = WebRoute("/api/Redeem/Withdraw");
constexpr Route Redeem_Withdraw_custom = WebRoute("/api/Redeem/Withdraw_custom");
// The withdrawal log.
constexpr Route Withdraw = WebRoute("/api/User/withdrawal_log");

}  // namespace routes

namespace {

struct Redeem_Outputs {
    LenientList<RedeemCard> List;
};
BOOST_DESCRIBE_STRUCT(Redeem_Outputs, (), (List))

struct Datum {
    QString coin;
    QString status;
    QString created_date;
};
BOOST_DESCRIBE_STRUCT(Datum, (), (coin, status, created_date))

struct WithDrawalLogsOutputs {
    LenientList<Datum> data;
};
BOOST_DESCRIBE_STRUCT(WithDrawalLogsOutputs, (), (data))

}  // namespace

WithdrawManager::WithdrawManager(Services& services) : LobbyPanel(services) {
    // The first reading is done here, because the signal reports only later changes.
    ReadBalances();
    connect(&app.preferences, &Preferences::changed, this, &WithdrawManager::ReadBalances);
}

void WithdrawManager::ReadBalances() {
    bonus = app.configuration.GetBonus();
    winning_wallet = app.configuration.GetWinning();
    unutilized_wallet = app.configuration.GetUnutilized();
}

void WithdrawManager::OnShown() {
    custominput = "";
    // Restart puts this fetch in the place of one still running from an earlier showing.
    cardFetch_.Restart(ShowWithdrawAPI());
}

Routine WithdrawManager::ShowWithdrawAPI() {
    LogDebug("RES_Check + API-Call + ShowWithdrawAPI");
    loading = true;
    const auto reply = co_await Try(Ask<Redeem_Outputs>(routes::Redeem_list));
    loading = false;
    // After a failed fetch the earlier cards and the open view stay as they were.
    if (!reply) co_return;
    // Reverses the server's order: cards sent as 1, 2, 3 are shown as 3, 2, 1. The index given to
    // ApplyWithdraw counts in this shown order.
    cards.Assign({reply->List.rbegin(), reply->List.rend()});
    ShowWithdraw();
}

void WithdrawManager::ApplyWithdraw(int card) {
    if (cards.Has(card))
        Start(WithdrawAPI(routes::Redeem_Withdraw, {{"mobile", ""}, {"redeem_id", cards[card].id}}));
}

void WithdrawManager::ApplyCustomWithdraw() {
    // Only an empty text is stopped here. Whatever else was typed goes to the server as it is.
    if (custominput().isEmpty()) return ShowToast("Please enter amount");
    Start(WithdrawAPI(routes::Redeem_Withdraw_custom, {{"amount", custominput()}}));
}

Routine WithdrawManager::WithdrawAPI(Route route, Fields what) {
    // A closing popup still has the keyboard, and Enter must not withdraw once more.
    if (sending() || !popup.open()) co_return;
    // Must be raised before the await, or a second call could pass the check above while the first
    // waits for its reply.
    const auto guard = Raise(sending);
    LogDebug("RES_Check + API-Call + WithdrawAPI");
    // Both ways of withdrawing need the type, so it is added here and not by the callers.
    what.emplace_back("type", QString::number(setOption()));
    const auto reply = co_await Ask<messageprint>(route, what);
    // The server's message is shown and the popup closed for a refusal too. Only the signal
    // depends on the code.
    ShowToast(reply.message);
    popup.ButtonCancel();
    if (reply.code == reply_code::kOk) Q_EMIT withdrawn();
}

void WithdrawManager::ShowTransactions() {
    showsLog = true;
    log.Load(ShowWithdrawTransactionsAPI());
}

Task<RecordRows> WithdrawManager::ShowWithdrawTransactionsAPI() {
    LogDebug("RES_Check + API-Call + Withdraw");
    const auto logs = co_await Ask<WithDrawalLogsOutputs>(routes::Withdraw);
    co_return NumberedRows(logs.data, [](const Datum& entry, const QString& number) {
        // Any status other than "0" and "1" reads "Reject" and gets the bad tint.
        const auto state = ByState<QString>(entry.status, "Pending", "Approve", "Reject");
        return RecordRow{{number, entry.coin, state, FormatDateTime(entry.created_date)},
                         StateTint(entry.status)};
    });
}
