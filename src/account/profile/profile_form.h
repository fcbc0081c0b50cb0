#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/picture_row.h"
#include "account/panels/picture_slot.h"

// The profile popup: name, e-mail and picture, the avatars, and the password.
class ProfileForm : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    INPUT(QString, entername)
    INPUT(QString, email)  // Masked, until the player types a new one.
    PROPERTY(QString, phonenumber)
    PIECE(PictureSlot, picture, app, "profile")
    PROPERTY(QImage, portrait)  // The picture that a save sends, or else the header's.
    INPUT(QString, oldpassword)
    INPUT(QString, newpassword)
    ROWS(PictureRow, avatars)
    INPUT(int, selectedavatar, -1)

public:
    explicit ProfileForm(Services& services);

    void SetUserProfileDetails();
    void ShowAvatars();

    Q_INVOKABLE void UpdateProfileDetails();
    Q_INVOKABLE void OnUpdatePassword();
    // Makes the selected avatar the profile picture.
    Q_INVOKABLE void confirm();

private:
    void OnShown() override { LogDebug("OpenPopupName:Profile"); }
    void ShowPortrait();
    bool EmailUntouched() const;
    Routine SetProfileDetails(QString address);
    Routine PostUpdatePassword();
    void ResetFieldUpdatePassword();
};
