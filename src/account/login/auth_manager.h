#pragma once

#include "account/session/sprite_manager.h"
#include "core/controller.h"

class newLogInDetails : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogInDetails)
    QML_UNCREATABLE("A form of AuthManager")
    INPUT(QString, mobile)
    INPUT(QString, password)
    INPUT(bool, agreed)

public:
    void Clear() {
        mobile = "";
        password = "";
    }
};

class newSignUpDetails : public newLogInDetails {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignUpDetails)
    QML_UNCREATABLE("A form of AuthManager")
    INPUT(QString, name)
    INPUT(QString, referralCode)
    INPUT(QString, otp)
};

class ForgotDetails : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    INPUT(QString, mobile)
    INPUT(QString, otp)
    INPUT(QString, password)
    PROPERTY(QString, number_otp)  // The number that the one-time password went to.
};

// The login scene: login, guest login, sign-up and password reset.
class AuthManager : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    enum Form { LogIn, SignUp, SignUpOtp, ResetMobile, ResetOtp, Entering };
    Q_ENUM(Form)

    PROPERTY(Form, form, LogIn)
    PROPERTY(double, formScale, 1)
    PROPERTY(bool, passwordShown)
    PROPERTY(bool, isprossesing)
    PIECE(newLogInDetails, logInDetail)
    PIECE(newSignUpDetails, signUpDetail)
    PIECE(ForgotDetails, forgotDetail)

public:
    AuthManager(Services& services, SpriteManager& session);

    Q_INVOKABLE void OnClickLogIn();
    Q_INVOKABLE void OnClickGuest() { Start(LogInAsGuest()); }
    Q_INVOKABLE void OnClickSignUp();
    Q_INVOKABLE void OnClickOtp();
    Q_INVOKABLE void forgotpassword();
    Q_INVOKABLE void clickreset();

    Q_INVOKABLE void AnimatePanel(Form next);
    Q_INVOKABLE void ShowPassward(bool on) { passwordShown = on; }
    Q_INVOKABLE void OnClickPrivacyAndPolicy();
    Q_INVOKABLE void OpenTurmCondition();

private:
    // What the player asked a one-time password for; the inputs may change before it is entered.
    struct Applicant {
        QString name;
        QString mobile;
        QString password;
        QString referral;
        QString otpId;
    };

    void OfferReferralId();
    Routine LogInWith(QString mobile, QString password);
    Routine LogInAsGuest();
    Routine RequestOtp(Applicant applicant);
    Routine Register(QString otp);
    Routine RequestReset(QString mobile);
    Routine UpdatePassword();

    SpriteManager& session_;
    Applicant applicant_;
    int resetOtpId_ = 0;
    RoutineGroup scaleIn_;
};
