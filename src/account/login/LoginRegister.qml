pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

Item {
    id: scene

    required property AuthManager controller

    anchors.fill: parent

    Picture { x: 40; y: 14; art: "login/niche" }
    Lazy {
        x: 684
        anchors.verticalCenter: parent.verticalCenter
        width: 540
        focus: true
        scale: scene.controller.formScale
        sourceComponent: [logIn, signUp, signUpOtp, resetMobile, resetOtp, entering][scene.controller.form]
    }

    Component { id: logIn; LogInForm { auth: scene.controller } }
    Component { id: signUp; SignUpForm { auth: scene.controller } }
    Component {
        id: signUpOtp

        AuthForm {
            title: "Verify Mobile"
            note: `Enter the 4-digit code sent to ${scene.controller.signUpDetail.mobile}`
            canGoBack: true
            onBack: scene.controller.AnimatePanel(AuthManager.SignUp)

            OtpField {
                value: scene.controller.signUpDetail.otp
                onEdited: text => scene.controller.signUpDetail.otp = text
                onAccepted: scene.controller.OnClickOtp()
            }
            Button { objectName: "verify"; width: parent.width; kind: "gold"; text: "Verify"; onTapped: scene.controller.OnClickOtp() }
        }
    }
    Component {
        id: resetMobile

        AuthForm {
            title: "Reset Password"
            note: "We will send a one-time password to your mobile"
            canGoBack: true
            onBack: scene.controller.AnimatePanel(AuthManager.LogIn)

            MobileField {
                focus: true
                value: scene.controller.forgotDetail.mobile
                onEdited: text => scene.controller.forgotDetail.mobile = text
                onAccepted: scene.controller.forgotpassword()
            }
            Button { objectName: "send-otp"; width: parent.width; kind: "gold"; text: "Send OTP"; onTapped: scene.controller.forgotpassword() }
        }
    }
    Component {
        id: resetOtp

        AuthForm {
            title: "New Password"
            note: `Enter the 4-digit code sent to ${scene.controller.forgotDetail.number_otp}`
            canGoBack: true
            onBack: scene.controller.AnimatePanel(AuthManager.ResetMobile)

            OtpField {
                value: scene.controller.forgotDetail.otp
                onEdited: text => scene.controller.forgotDetail.otp = text
                onAccepted: scene.controller.clickreset()
            }
            PasswordField {
                auth: scene.controller
                placeholder: "New password"
                value: scene.controller.forgotDetail.password
                onEdited: text => scene.controller.forgotDetail.password = text
                onAccepted: scene.controller.clickreset()
            }
            Button { objectName: "reset"; width: parent.width; kind: "gold"; text: "Reset Password"; onTapped: scene.controller.clickreset() }
        }
    }
    Component { id: entering; AuthForm { title: "Welcome"; note: "Taking you to the lobby" } }
}
