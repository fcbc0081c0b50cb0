/*
 * Runs the forms for logging in, playing as a guest, signing up and resetting a password. Each
 * click handler checks its fields and then starts a routine that sends the request and acts on the
 * reply. Signing up and resetting take two steps: the first asks for a one-time password and
 * remembers its id, and the second sends that id back with what the player typed. Whichever way a
 * player gets in, the id and token are stored before the lobby is loaded.
 */
#include "account/login/auth_manager.h"

#include <QUuid>

#include "core/checks.h"

namespace routes {

constexpr Route LogIn = WebRoute("/api/User/login");
constexpr Route guest_register = WebRoute("/api/user/guest_register");
constexpr Route Usersendotp = WebRoute("/api/User/send_otp");
constexpr Route Signup = WebRoute("/api/User/register");
constexpr Route Forgot = WebRoute("/api/User/forgot_password");
constexpr Route UpdatePassword = WebRoute("/api/User/update_password");

}  // namespace routes

namespace {

constexpr auto kProductName = "Vantorell";
constexpr auto kReferralKey = "Reffral-ID";
// Logging in accepts shorter numbers than signing up and resetting do, which ask for at least
// kMobileDigits.
constexpr int kShortestLoginMobile = 5;
constexpr int kMobileDigits = 10;
constexpr int kOtpDigits = 4;
constexpr Seconds kScaleInTime = 500ms;

constexpr auto kNoMobile = "Please Enter Your Mobile Number";
constexpr auto kBadMobile = "Please Enter Valid Mobile Number";
constexpr auto kNoPassword = "Please Enter Your Password";
constexpr auto kNotAgreed = "Please agree with our terms & conditions to continue";

// The reply to a guest login and to a registration.
struct Guest {
    QString message;
    QString user_id;
    QString token;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Guest, (), (message, user_id, token, code))

// The reply to either request for a one-time password.
struct OtpOutputs {
    QString message;
    QString otp_id;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(OtpOutputs, (), (message, otp_id, code))

void LogReply(const auto& reply) {
    CommonUtil::CheckLog(
        QString("RES_Check  + Message: %1\nRES_Check  + Code: %2").arg(reply.message).arg(reply.code));
}

}  // namespace

AuthManager::AuthManager(Services& services, SpriteManager& session)
    : Controller(services), session_(session) {
    OfferReferralId();
}

// An invitation that the player copied ends in the referral id.
void AuthManager::OfferReferralId() {
    // A referral id that is already stored wins, and the clipboard is then not even read.
    if (!app.preferences.Has(kReferralKey)) {
        const QString copied = app.platform.ClipboardText();
        // Keeps what follows the first hyphen, so "777-AB12" is stored as "AB12".
        if (copied.contains("777-")) app.preferences.Set(kReferralKey, copied.section('-', 1));
    }
    signUpDetail.referralCode = app.preferences.Get(kReferralKey);
}

// The form changes at once in any case. If a panel is still growing, that animation carries on
// with the new form instead of starting over from nothing. OutBack passes slightly beyond full
// size before it settles at 1.
void AuthManager::AnimatePanel(Form next) {
    form = next;
    if (scaleIn_.Running()) return;
    formScale = 0;
    scaleIn_.Start(Tween(formScale, 1, kScaleInTime, Ease::OutBack));
}

void AuthManager::OnClickPrivacyAndPolicy() {
    app.platform.OpenUrl(app.configuration.Url(WebRoute("/privacy-policy.php")));
}

void AuthManager::OpenTurmCondition() {
    app.platform.OpenUrl(app.configuration.Url(WebRoute("/terms-conditions.php")));
}

void AuthManager::OnClickLogIn() {
    app.audio.ButtonClick();
    CommonUtil::CheckLog("RES_Check Login Called");
    // Each pair is a fault and the message for it. An empty number is also too short, so the check
    // for an empty one stands first.
    const bool complete =
        Pass(app.common, {
                             {logInDetail.mobile().isEmpty(), kNoMobile},
                             {logInDetail.mobile().size() < kShortestLoginMobile, kBadMobile},
                             {logInDetail.password().isEmpty(), kNoPassword},
                             {!logInDetail.agreed(), kNotAgreed},
                         });
    // A second tap while a login is still under way starts nothing.
    if (complete && !isprossesing()) Start(LogInWith(logInDetail.mobile(), logInDetail.password()));
}

Routine AuthManager::LogInWith(QString mobile, QString password) {
    // Lives as long as the coroutine, so the flag is held across every wait and let go on each way
    // out, a thrown Failure included.
    const auto guard = Raise(isprossesing);
    CommonUtil::CheckLog("Login");
    const auto reply =
        co_await app.api.Post<newLogInOutputs>(routes::LogIn, {{"mobile", mobile}, {"password", password}});
    if (reply.code != reply_code::kOk) {
        CommonUtil::CheckLog("error" + reply.message);
        co_return ShowToast(reply.message);
    }
    if (reply.user_data.empty()) throw Failure("The login reply has no user");

    // Refers into the reply, which the coroutine keeps across its waits.
    const UserDatum& user = reply.user_data.front();
    app.preferences.Set(
        {{"id", user.id}, {"token", user.token}, {"profile_pic", user.profile_pic}, {"name", user.name}});
    app.configuration.StoreWalletOfAnyAge(user.wallet);
    form = Entering;
    logInDetail.Clear();

    // The lobby refreshes the session itself, so it opens even if this refresh fails.
    const std::optional<bool> stillOurs = co_await Try(session_.UpdateData());
    // Three outcomes meet here. True opens the lobby, and so does an empty optional, which stands
    // for a refresh that failed and does not equal false. Only a plain false keeps the player out.
    if (stillOurs != false) app.scenes.LoadDynamicScene(scene::kHomePage);
}

Routine AuthManager::LogInAsGuest() {
    CommonUtil::CheckLog("Login");
    // A new random token for each call, so two guest logins never send the same one on purpose. It
    // goes out as 36 characters, without the braces that Qt adds by default.
    const auto reply = co_await app.api.Post<Guest>(
        routes::guest_register, {{"unique_token", QUuid::createUuid().toString(QUuid::WithoutBraces)}});
    LogReply(reply);
    if (reply.code != reply_code::kOk) co_return ShowToast(reply.message);

    // Stored before the lobby loads, because the lobby asks for the profile as soon as it is made.
    app.preferences.Set({{"id", reply.user_id}, {"token", reply.token}});
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

void AuthManager::OnClickSignUp() {
    CommonUtil::CheckLog("signup click");
    // A copy of the form as it stands now. What is registered later is what the password was
    // requested for, even if the fields are edited in between.
    const Applicant applicant{signUpDetail.name(), signUpDetail.mobile(), signUpDetail.password(),
                              signUpDetail.referralCode()};
    const bool complete = Pass(app.common, {
                                               {applicant.name.isEmpty(), "Please Enter Your Name"},
                                               {applicant.mobile.isEmpty(), kNoMobile},
                                               {applicant.mobile.size() < kMobileDigits, kBadMobile},
                                               {applicant.password.isEmpty(), kNoPassword},
                                               {!signUpDetail.agreed(), kNotAgreed},
                                           });
    if (complete) Start(RequestOtp(applicant));
}

Routine AuthManager::RequestOtp(Applicant applicant) {
    const auto reply = co_await app.api.Post<OtpOutputs>(
        routes::Usersendotp,
        {{"mobile", applicant.mobile}, {"type", "register"}, {"referral_code", applicant.referral}});
    // Of the refusals only this one is shown to the player; the others end the routine without a
    // toast.
    if (reply.code == reply_code::kNotFound) ShowToast(reply.message);
    if (reply.code != reply_code::kOk) co_return;

    // The id ties the coming registration to this request. The applicant is kept only once the
    // server has agreed, so a refused request leaves an earlier one as it was.
    applicant.otpId = reply.otp_id;
    applicant_ = applicant;
    AnimatePanel(SignUpOtp);
}

void AuthManager::OnClickOtp() {
    CommonUtil::CheckLog("OTP click");
    // The length must match exactly, so an empty field is turned away here as well.
    if (signUpDetail.otp().size() != kOtpDigits) return ShowToast("Invalid OTP");
    Start(Register(signUpDetail.otp()));
}

Routine AuthManager::Register(QString otp) {
    // Everything about the player comes from the applicant that RequestOtp kept; only the password
    // just typed is new. RequestOtp must therefore have succeeded first.
    const auto reply =
        co_await app.api.Post<Guest>(routes::Signup, {
                                                         {"name", applicant_.name},
                                                         {"mobile", applicant_.mobile},
                                                         {"password", applicant_.password},
                                                         {"type", "register"},
                                                         {"otp_id", applicant_.otpId},
                                                         {"otp", otp},
                                                         {"gender", "m"},
                                                         {"app", kProductName},
                                                         {"referral_code", applicant_.referral},
                                                     });
    if (reply.code != reply_code::kOk) co_return ShowToast(reply.message);

    CommonUtil::CheckLog("RES_Check + Register");
    app.preferences.Set({{"id", reply.user_id}, {"token", reply.token}});
    app.scenes.LoadDynamicScene(scene::kHomePage);
    signUpDetail.Clear();
    signUpDetail.name = "";
    signUpDetail.referralCode = "";
    form = Entering;
    ShowToast("Registered Successfully");
}

void AuthManager::forgotpassword() {
    // Also catches an empty number, whose size is 0.
    if (forgotDetail.mobile().size() < kMobileDigits) return ShowToast(kBadMobile);
    Start(RequestReset(forgotDetail.mobile()));
}

Routine AuthManager::RequestReset(QString mobile) {
    CommonUtil::CheckLog("Login");
    const auto reply = co_await app.api.Post<OtpOutputs>(routes::Forgot, {{"mobile", mobile}});
    LogReply(reply);
    if (reply.code == reply_code::kOk) {
        bool readable = false;
        // An id such as "" or "12a" leaves readable false and ends in the Failure below. Without
        // the flag toInt would give 0, and the reset would go on with a wrong id.
        const int otpId = reply.otp_id.toInt(&readable);
        if (!readable) throw Failure("The reset reply's id is no number");
        resetOtpId_ = otpId;
        // Keeps the number that the password was requested for, so UpdatePassword sends this one
        // even if the field is changed afterwards.
        forgotDetail.number_otp = mobile;
        AnimatePanel(ResetOtp);
    }
    // Reached after success and refusal alike, so the player sees the server's message either way.
    ShowToast(reply.message);
}

void AuthManager::clickreset() {
    CommonUtil::CheckLog("RES_Check + API-Call + UpdatePassword");
    const bool complete = Pass(app.common, {
                                               {forgotDetail.otp().size() < kOtpDigits, "Please Enter OTP"},
                                               {forgotDetail.password().isEmpty(), "Enter New Passward"},
                                           });
    // The number and the id are not checked here; both come from RequestReset, which must have
    // succeeded before.
    if (complete) Start(UpdatePassword());
}

Routine AuthManager::UpdatePassword() {
    const auto reply = co_await app.api.Post<messageprint>(routes::UpdatePassword,
                                                           {
                                                               {"otp", forgotDetail.otp()},
                                                               {"otp_id", QString::number(resetOtpId_)},
                                                               {"mobile", forgotDetail.number_otp()},
                                                               {"new_password", forgotDetail.password()},
                                                           });
    // Only success empties the fields and returns to the login form. After a refusal they stay
    // filled, so the player can correct them and try again.
    if (reply.code == reply_code::kOk) {
        forgotDetail.otp = "";
        forgotDetail.password = "";
        AnimatePanel(LogIn);
    }
    ShowToast(reply.message);
}
