#pragma once

#include "wallet/deposit_reports.h"

namespace wallet {

struct PlanChip {
    QString planId;
    QString price;       // What is paid.
    QString coin;        // What is credited.
    QString percentage;  // Empty: no badge.
};
BOOST_DESCRIBE_STRUCT(PlanChip, (), (planId, price, coin, percentage))

}  // namespace wallet

// The add-cash screen. The player settles on an amount here, and then picks in `dialogue` how to pay it.
class PaymentManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, loading)
    ROWS(wallet::PlanChip, chips)
    INPUT(QString, custom)

    // The summary of the chosen plan; -1 while there is none, or a custom amount stands in its place.
    PROPERTY(int, chosen, -1)
    PROPERTY(QString, principal)
    PROPERTY(QString, bonus)
    PROPERTY(QString, newamount)

    PIECE(PopUpUtil, dialogue, app.clock)
    PROPERTY(bool, ordering)
    PIECE(ManualUpi, manual, app)
    PIECE(USDTManual, usdt, app)

    PROPERTY(bool, showsTransactions)
    PIECE(RecordTable, transactions)

public:
    explicit PaymentManager(Services& services);

    Q_INVOKABLE void PlaceOrder(int chip);
    Q_INVOKABLE void CustomPayment();
    Q_INVOKABLE void OpenPopUP() { dialogue.ButtonClick(); }
    // Orders the chosen amount from the UPI gateway.
    Q_INVOKABLE void Pay();

    Q_INVOKABLE void ClickAddCashButton() { showsTransactions = false; }
    Q_INVOKABLE void ClickPurchaseTransactionsButton();

private:
    void OnShown() override { plans_.Restart(LoadPlans()); }
    Routine LoadPlans();
    Routine AvailableChips();
    void DefaultSet();
    void SetAmount(int rupees);
    Routine PlaceOrderAPI(QString plan_id, QString amount);
    Task<RecordRows> PurchaseHistoryAPI();

    RoutineGroup plans_;
};
