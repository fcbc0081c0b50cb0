pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

PopupFrame {
    id: frame

    required property SettingManager manager

    signal logout

    popup: manager.popup
    title: "Settings"
    panelWidth: 640
    panelHeight: 508

    Column {
        spacing: 12

        SoundSwitches { width: parent.width; audio: frame.manager.audio }
        Row {
            spacing: 12

            Button { objectName: "privacy"; width: 282; text: "Privacy Policy"; icon: "shield-check-fill"; onTapped: frame.manager.OnClickPrivacyAndPolicy() }
            Button { objectName: "terms"; width: 282; text: "Terms & Conditions"; icon: "info-fill"; onTapped: frame.manager.OpenTermsCondition() }
        }
        Button { objectName: "logout"; width: parent.width; kind: "red"; text: "Logout"; icon: "sign-out-bold"; onTapped: frame.logout() }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Label { height: parent.height; text: "Icons by Lorc, Delapouite and contributors, game-icons.net, "; size: Theme.badgeSize; color: Theme.muted }
            Link { objectName: "icon-licence"; text: "CC BY 3.0"; size: Theme.badgeSize; onTapped: frame.manager.OpenIconLicence() }
            Label { height: parent.height; text: ", recoloured"; size: Theme.badgeSize; color: Theme.muted }
        }
    }
}
