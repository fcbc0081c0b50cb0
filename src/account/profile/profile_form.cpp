#include "account/profile/profile_form.h"

#include <QBuffer>

#include "account/profile/masks.h"
#include "account/session/account_records.h"
#include "core/checks.h"

namespace routes {

constexpr Route Update_profile = WebRoute("/api/user/update_profile");
constexpr Route Change_password = WebRoute("/api/user/change_password");

}  // namespace routes

namespace {

// A star is what an edit has left of the mask.
bool IsEmailValid(const QString& address) {
    return address.contains('@') && address.contains('.') && !address.contains('*');
}

QString Base64Png(const QImage& picture) {
    QBuffer png;
    picture.convertToFormat(QImage::Format_RGBA8888).save(&png, "PNG");
    return QString::fromLatin1(png.data().toBase64());
}

}  // namespace

ProfileForm::ProfileForm(Services& services) : LobbyPanel(services) {
    connect(&picture, &PictureSlot::imageChanged, this, &ProfileForm::ShowPortrait);
    connect(&app.player, &Player::profile_imageChanged, this, &ProfileForm::ShowPortrait);
    ShowPortrait();
    SetUserProfileDetails();
    ShowAvatars();
}

void ProfileForm::SetUserProfileDetails() {
    entername = app.configuration.GetName();
    email = MaskEmail(app.configuration.getemail());
    phonenumber = MaskMobile(app.configuration.getmobile());
}

void ProfileForm::ShowAvatars() {
    avatars.Assign(PictureRows(app.player.avatar));
}

void ProfileForm::ShowPortrait() {
    portrait = picture.image().isNull() ? app.player.profile_image() : picture.image();
}

bool ProfileForm::EmailUntouched() const {
    return email() == MaskEmail(app.configuration.getemail());
}

void ProfileForm::UpdateProfileDetails() {
    const std::initializer_list<Check> checks{
        {entername().trimmed().isEmpty(), "Please Enter Name"},
        {email().trimmed().isEmpty(), "Please Enter Email"},
        {!EmailUntouched() && !IsEmailValid(email()), "Please enter a valid email address"},
    };
    if (!Pass(app.common, checks)) return;
    app.preferences.Set("name", entername());
    Start(SetProfileDetails(EmailUntouched() ? app.configuration.getemail() : email()));
}

void ProfileForm::confirm() {
    const QImage chosen = avatars.Has(selectedavatar()) ? avatars[selectedavatar()].picture : QImage();
    if (chosen.isNull()) return LogError("Original texture is null.");
    app.images.uploads.base64forimgrofile = Base64Png(chosen);
    picture.image = chosen;
    app.player.profile_image = chosen;
    Start(SetProfileDetails(IsEmailValid(email()) ? email() : app.configuration.getemail()));
}

Routine ProfileForm::SetProfileDetails(QString address) {
    const Fields form{
        {"email", address},
        {"name", app.configuration.GetName()},
        {"profile_pic", picture.Upload()},
    };
    const QImage sent = picture.image();
    const auto reply = co_await Ask<messageprint>(routes::Update_profile, form);
    LogMessageAndCode(reply);
    if (reply.code != reply_code::kOk) co_return;

    if (!sent.isNull()) app.player.profile_image = sent;
    // From now on the mask stands for this address.
    app.preferences.Set("email", address);
    SetUserProfileDetails();
    popup.ButtonCancel();
    ResetFieldUpdatePassword();
    ShowToast("Profile Updated Successfully");
}

void ProfileForm::OnUpdatePassword() {
    const std::initializer_list<Check> checks{
        {oldpassword().isEmpty(), "Please fill old password details"},
        {newpassword().isEmpty(), "Please fill new password details"},
    };
    if (Pass(app.common, checks)) Start(PostUpdatePassword());
}

Routine ProfileForm::PostUpdatePassword() {
    const Fields form{
        {"old_password", oldpassword()},
        {"new_password", newpassword()},
        {"user_id", app.configuration.GetId()},
        {"token", app.configuration.GetToken()},
    };
    if (co_await Submit(routes::Change_password, form)) ResetFieldUpdatePassword();
}

void ProfileForm::ResetFieldUpdatePassword() {
    oldpassword = "";
    newpassword = "";
}
