#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/picture_slot.h"
#include "account/session/account_records.h"

// Where withdrawals go: the bank account and the crypto address.
class PayoutForm : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    INPUT(QString, bank_name)
    INPUT(QString, account_number)
    INPUT(QString, account_holder_name)
    INPUT(QString, ifscCode)
    PIECE(PictureSlot, passbook_img, app, "passbook")
    INPUT(QString, crypto_address)
    INPUT(QString, crypto_wallet_type)
    PIECE(PictureSlot, crypto_img, app, "qr")

public:
    using LobbyPanel::LobbyPanel;

    void SetBankDetails(const UserBankDetail& details);
    void SetCryptoDetails(const UserBankDetail& details);

    Q_INVOKABLE void OnUpdateBankDetails();
    Q_INVOKABLE void OnUpdateCryptoDetails();

private:
    void OnShown() override { SetBankDetails({}); }
    Routine Post(Fields form);
};
