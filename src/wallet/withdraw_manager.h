/*
 * Declares the withdrawal panel: its balances, the redeem cards, the custom amount and the log,
 * with the actions the view calls on them.
 */
#pragma once

#include "account/panels/lobby_panel.h"
#include "core/record_table.h"

namespace wallet {

struct RedeemCard {
    QString id;
    QString amount;
};
BOOST_DESCRIBE_STRUCT(RedeemCard, (), (id, amount))

}  // namespace wallet

// The withdrawal screen. Every limit is the server's to check.
class WithdrawManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, loading)
    PROPERTY(QString, bonus)
    PROPERTY(QString, winning_wallet)
    PROPERTY(QString, unutilized_wallet)
    ROWS(wallet::RedeemCard, cards)
    INPUT(QString, custominput)
    PROPERTY(int, setOption)  // 0: to the bank account; 1: to the crypto address.
    PROPERTY(bool, sending)
    PROPERTY(bool, showsLog)
    PIECE(RecordTable, log)

public:
    explicit WithdrawManager(Services& services);

    // Whatever number the view passes, setOption ends as 0 or 1: a 2 becomes 1. WithdrawAPI sends
    // it as the type.
    Q_INVOKABLE void SetWithdrawlOption(int set) { setOption = set != 0; }
    Q_INVOKABLE void ApplyWithdraw(int card);
    Q_INVOKABLE void ApplyCustomWithdraw();
    Q_INVOKABLE void ShowWithdraw() { showsLog = false; }
    Q_INVOKABLE void ShowTransactions();

Q_SIGNALS:
    // Emitted only once the server has accepted a withdrawal, so a listener may fetch the new
    // balance.
    void withdrawn();

private:
    void OnShown() override;
    void ReadBalances();
    Routine ShowWithdrawAPI();
    Routine WithdrawAPI(Route route, Fields what);
    Task<RecordRows> ShowWithdrawTransactionsAPI();

    // Holds the card fetch apart from the withdrawals, which use Start, so that restarting it on a
    // new showing does not touch them.
    RoutineGroup cardFetch_;
};
