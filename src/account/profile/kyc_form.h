#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/picture_slot.h"
#include "account/session/account_records.h"

// The player's two identity documents.
class KycForm : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    INPUT(QString, aadhar_no)
    PIECE(PictureSlot, aadhar_img, app, "adhar")
    INPUT(QString, pan_no)
    PIECE(PictureSlot, pan_img, app, "pan")

public:
    using LobbyPanel::LobbyPanel;

    void SetKYCDetails(const UserKyc& details);

    Q_INVOKABLE void OnUpdate_kyc();

private:
    Routine PostUpdateKYDetails();
};
