import QtQuick
import Vantorell.Account
import Vantorell.Ui

Field {
    id: field

    required property AuthManager auth

    objectName: "password"
    width: parent.width
    icon: "lock-simple-fill"
    placeholder: "Password"
    masked: !auth.passwordShown

    Tappable {
        objectName: "show-password"
        width: Theme.touchSize
        height: Theme.touchSize
        onTapped: field.auth.ShowPassward(field.masked)

        Icon { anchors.centerIn: parent; name: field.masked ? "eye-fill" : "eye-slash-fill"; size: 26; color: Theme.muted }
    }
}
