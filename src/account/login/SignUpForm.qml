import QtQuick
import Vantorell.Account
import Vantorell.Ui

AuthForm {
    id: form

    required property AuthManager auth
    readonly property SignUpDetails details: auth.signUpDetail

    title: "Create Account"
    canGoBack: true
    onBack: auth.AnimatePanel(AuthManager.LogIn)

    Field {
        objectName: "name"
        width: parent.width
        focus: true
        icon: "user-fill"
        placeholder: "Your name"
        value: form.details.name
        onEdited: text => form.details.name = text
        onAccepted: form.auth.OnClickSignUp()
    }
    MobileField {
        value: form.details.mobile
        onEdited: text => form.details.mobile = text
        onAccepted: form.auth.OnClickSignUp()
    }
    PasswordField {
        auth: form.auth
        value: form.details.password
        onEdited: text => form.details.password = text
        onAccepted: form.auth.OnClickSignUp()
    }
    Field {
        objectName: "referral"
        width: parent.width
        icon: "gift-fill"
        placeholder: "Referral code (optional)"
        value: form.details.referralCode
        onEdited: text => form.details.referralCode = text
        onAccepted: form.auth.OnClickSignUp()
    }
    Consent { auth: form.auth; details: form.details }
    Button { objectName: "sign-up"; width: parent.width; kind: "gold"; text: "Sign Up"; onTapped: form.auth.OnClickSignUp() }
}
