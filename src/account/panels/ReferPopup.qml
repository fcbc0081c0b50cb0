pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

PopupFrame {
    id: frame

    required property LevelWiseReferHistory manager

    popup: manager.popup
    title: "Refer & Earn"
    panelWidth: 1080
    panelHeight: 620

    Item {
        Column {
            id: invitation

            width: 320
            spacing: 12

            Picture { anchors.horizontalCenter: parent.horizontalCenter; art: "lobby/gift" }
            Plate {
                width: parent.width
                height: 92
                color: Theme.well

                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 12; text: "Your referral code"; size: Theme.captionSize; color: Theme.muted }
                Label {
                    objectName: "referral-code"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 36
                    text: frame.manager.referralCode
                    size: 34
                    heavy: true
                    color: Theme.gold
                    font.letterSpacing: 3
                }
            }
            Button { objectName: "whatsapp"; width: parent.width; kind: "green"; text: "WhatsApp"; icon: "whatsapp-logo-fill"; onTapped: frame.manager.share.ShareLinkViaWhatsApp() }
            Button { objectName: "telegram"; width: parent.width; text: "Telegram"; icon: "telegram-logo-fill"; onTapped: frame.manager.share.ShareLinkViaTelegram() }
            Button { objectName: "mail"; width: parent.width; text: "E-mail"; icon: "envelope-simple-fill"; onTapped: frame.manager.share.ShareLinkViaEmail() }
        }
        RecordList {
            anchors { fill: parent; leftMargin: invitation.width + 28 }
            table: frame.manager.list
            titles: ["ID", "Friend", "Earned", "Date"]
            weights: [1.6, 3.4, 1.8, 3.6]
            tinted: 2
            emptyText: "No friend has joined yet"
            emptyIcon: "users-three-fill"
        }
    }
}
