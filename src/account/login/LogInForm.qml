import QtQuick
import Vantorell.Account
import Vantorell.Ui

AuthForm {
    id: form

    required property AuthManager auth

    title: "Welcome Back"

    MobileField {
        focus: true
        value: form.auth.logInDetail.mobile
        onEdited: text => form.auth.logInDetail.mobile = text
        onAccepted: form.auth.OnClickLogIn()
    }
    PasswordField {
        auth: form.auth
        value: form.auth.logInDetail.password
        onEdited: text => form.auth.logInDetail.password = text
        onAccepted: form.auth.OnClickLogIn()
    }
    Consent { auth: form.auth; details: form.auth.logInDetail }
    Button { objectName: "login"; width: parent.width; kind: "gold"; text: "Login"; onTapped: form.auth.OnClickLogIn() }
    Row {
        spacing: 12

        Button { objectName: "open-sign-up"; width: 228; text: "Sign Up"; icon: "plus-bold"; onTapped: form.auth.AnimatePanel(AuthManager.SignUp) }
        Button { objectName: "guest"; width: 228; text: "Play as Guest"; icon: "user-fill"; onTapped: form.auth.OnClickGuest() }
    }
    Link { objectName: "forgot"; width: parent.width; text: "Forgot password?"; onTapped: form.auth.AnimatePanel(AuthManager.ResetMobile) }
}
