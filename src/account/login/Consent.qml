import QtQuick
import Vantorell.Account
import Vantorell.Ui

Row {
    id: consent

    required property AuthManager auth
    required property LogInDetails details

    spacing: 5

    CheckBox {
        objectName: "agree"
        text: "I agree to the"
        checked: consent.details.agreed
        onToggled: on => consent.details.agreed = on
    }
    Link { objectName: "terms"; text: "Terms"; activeFocusOnTab: false; onTapped: consent.auth.OpenTurmCondition() }
    Label { height: parent.height; text: "and the"; color: Theme.muted }
    Link { objectName: "privacy"; text: "Privacy Policy"; activeFocusOnTab: false; onTapped: consent.auth.OnClickPrivacyAndPolicy() }
}
