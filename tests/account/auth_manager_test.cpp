/*
 * Drives the login screen against a fake server and a test clock: logging in, entering as a guest,
 * signing up, resetting a password and picking up a referral id. The tests act as the player
 * would, answer the waiting requests by hand, and then check the toasts, the stored user and the
 * scene. A request stays open until a test replies to it or fails it, which is how they look at
 * the state in between.
 */
#include "account/login/auth_manager.h"

#include "support/world.h"

namespace {

// The id is a number here on purpose: the login test expects it back as the text "7".
constexpr auto kUser = R"({"user_data": [{"id": 7, "token": "t", "wallet": "12.5", "name": "Asha"}]})";

class Login : public WorldTest {
protected:
    // The defaults pass every check, so a test names only what it wants to be wrong.
    void LogIn(const char* mobile = "98765", const char* password = "secret", bool agreed = true) {
        auth.logInDetail.mobile = mobile;
        auth.logInDetail.password = password;
        auth.logInDetail.agreed = agreed;
        auth.OnClickLogIn();
    }

    QString SceneAfterAWhile() {
        // Long enough for a delayed change of scene to happen, so an empty result means that none
        // was coming.
        Pass(5s);
        return app.stage.current();
    }

    // Declared before auth, which is built with it.
    SpriteManager session{app};
    AuthManager auth{app, session};
};

// Each attempt mends one fault and leaves the rest, so the toasts show the order of the checks.
// The mobile "9876" is refused, while "98765" gets past that check.
TEST_F(Login, OnlyTheFirstFailedCheckSpeaks) {
    LogIn("", "", false);
    LogIn("9876", "", false);
    LogIn("98765", "", false);
    LogIn("98765", "secret", false);
    EXPECT_EQ(toasts, (QStringList{"Please Enter Your Mobile Number", "Please Enter Valid Mobile Number",
                                   "Please Enter Your Password",
                                   "Please agree with our terms & conditions to continue"}));
    // A failed check must stop the login before anything is sent.
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(Login, SendsOneRequestAtATimeAndAgainAfterAFailure) {
    LogIn();
    LogIn();
    // The second click came while the first request was open and sent nothing.
    EXPECT_EQ(http.Count("/login"), 1);
    http.Waiting("/login").Fail();
    LogIn();
    http.Waiting("/login").Reply(R"({"code": 406, "message": "Wrong password"})");
    // The list holds this one toast only, so the failed connection before it raised none on this
    // screen.
    EXPECT_EQ(toasts, QStringList{"Wrong password"});
    EXPECT_EQ(app.configuration.GetId(), "");
}

TEST_F(Login, WaitsForTheRefreshButOpensTheLobbyEvenIfItFails) {
    LogIn();
    // No code is given in this reply, yet it counts as a success.
    http.Waiting("/api/User/login").Reply(kUser);
    EXPECT_EQ(app.configuration.GetWallet(), "12.5");
    EXPECT_EQ(auth.logInDetail.password(), "");
    // The user is stored by now, but the scene waits for the profile request, however long that
    // takes.
    EXPECT_EQ(SceneAfterAWhile(), "");

    FakeHttp::Sent& refresh = http.Waiting("/api/User/profile");
    // The id and token come from the login reply, so they must be stored before the refresh is
    // sent.
    EXPECT_EQ(refresh.AllFields(), (Fields{{"fcm", ""}, {"app_version", "1"}, {"id", "7"}, {"token", "t"}}));
    refresh.Fail();
    EXPECT_EQ(SceneAfterAWhile(), "HomePage");
}

TEST_F(Login, ARefusedGuestStaysAndStoresNothing) {
    auth.OnClickGuest();
    // The reply carries a user id as well, to prove that the code alone decides and the id is not
    // stored.
    http.Waiting("guest_register").Reply(R"({"code": 406, "message": "No guests", "user_id": "9"})");
    EXPECT_EQ(LastToast(), "No guests");
    EXPECT_EQ(app.configuration.GetId(), "");
    EXPECT_EQ(SceneAfterAWhile(), "");
}

TEST_F(Login, RegistersWhatTheOneTimePasswordWasAskedFor) {
    auth.signUpDetail.name = "Asha";
    auth.signUpDetail.mobile = "9876543210";
    auth.signUpDetail.password = "secret";
    auth.signUpDetail.agreed = true;
    auth.OnClickSignUp();
    // Changed while the request is open. The registration below must still carry the number that
    // the password was sent to.
    auth.signUpDetail.mobile = "1111111111";
    http.Waiting("send_otp").Reply(R"({"otp_id": 57})");
    EXPECT_EQ(auth.form(), AuthManager::SignUpOtp);

    // Three and five digits are refused with a toast each. Only "1234" leads to a request, hence
    // two toasts for three tries.
    for (const char* otp : {"123", "12345", "1234"}) {
        auth.signUpDetail.otp = otp;
        auth.OnClickOtp();
    }
    EXPECT_EQ(toasts, (QStringList{"Invalid OTP", "Invalid OTP"}));
    FakeHttp::Sent& request = http.Waiting("/register");
    EXPECT_EQ(request.Field("mobile"), "9876543210");
    EXPECT_EQ(request.Field("otp_id"), "57");
    request.Reply(R"({"user_id": "9", "token": "t"})");
    EXPECT_EQ(app.configuration.GetId(), "9");
    EXPECT_EQ(SceneAfterAWhile(), "HomePage");
}

// An otp_id of "abc" keeps the form at LogIn, and even the reply's own "Sent" is not shown. With
// "12" the reset goes on.
TEST_F(Login, AResetGoesOnOnlyWithAReadableId) {
    auth.forgotDetail.mobile = "9876543210";
    auth.forgotpassword();
    http.Waiting("forgot_password").Reply(R"({"otp_id": "abc", "message": "Sent"})");
    EXPECT_EQ(auth.form(), AuthManager::LogIn);
    EXPECT_TRUE(toasts.isEmpty());

    auth.forgotpassword();
    http.Waiting("forgot_password").Reply(R"({"otp_id": "12"})");
    auth.forgotDetail.otp = "1234";
    auth.forgotDetail.password = "new";
    auth.clickreset();
    EXPECT_EQ(http.Waiting("update_password").AllFields(),
              (Fields{{"otp", "1234"}, {"otp_id", "12"}, {"mobile", "9876543210"}, {"new_password", "new"}}));
}

// "a-b" offers nothing. "x-y 777-Q" offers what follows its first hyphen, "y 777-Q", and the id
// copied later does not replace it.
TEST_F(Login, OffersTheFirstReferralIdFoundOnTheClipboard) {
    for (const auto& [copied, offered] :
         {std::pair{"a-b", ""}, {"x-y 777-Q", "y 777-Q"}, {"Join me! 777-LATER", "y 777-Q"}}) {
        platform.clipboard = copied;
        // A new manager is made for each text, so the id that was found first has to outlive the
        // manager that found it.
        EXPECT_EQ(AuthManager(app, session).signUpDetail.referralCode(), offered);
    }
}

}  // namespace
