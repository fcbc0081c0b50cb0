pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui
import "../panels"

PopupFrame {
    id: frame

    required property Profile lobby
    readonly property ProfileForm form: lobby.details

    popup: form.popup
    title: "Profile"
    panelWidth: 1000
    panelHeight: 580

    Item {
        Column {
            id: card

            width: 290
            spacing: 12

            Tappable {
                objectName: "picker"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 168
                onTapped: frame.form.picture.Pick()

                Avatar { y: 4; width: 160; image: frame.form.portrait }
                Button { x: 112; y: 108; icon: "camera-fill"; onTapped: frame.form.picture.Pick() }
            }
            Plate {
                width: parent.width
                height: 124
                color: Theme.well

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 4

                    Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: frame.form.player.name; size: Theme.buttonSize; heavy: true }
                    Note { horizontalAlignment: Text.AlignHCenter; text: `ID :${frame.form.player.userId}` }
                    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: `₹${frame.form.player.storedWallet}`; size: Theme.walletSize }
                }
            }
            Button { objectName: "open-bank"; width: parent.width; text: "Bank Details"; icon: "bank-fill"; onTapped: frame.lobby.payout.Open() }
            Button { objectName: "open-kyc"; width: parent.width; text: "KYC"; icon: "identification-card-fill"; onTapped: frame.lobby.kyc.Open() }
        }
        TabbedPages {
            anchors { fill: parent; leftMargin: card.width + 32 }
            titles: ["Details", "Avatar", "Password"]
            onPicked: index => current = index

            Component {
                ProfilePage {
                    id: details

                    note: "Your e-mail address and mobile number are partly hidden."
                    action: "Save"
                    onSubmitted: frame.form.UpdateProfileDetails()

                    FormField {
                        objectName: "name"
                        icon: "user-fill"
                        placeholder: "Your name"
                        value: frame.form.entername
                        onEdited: text => frame.form.entername = text
                        onAccepted: details.submitted()
                    }
                    FormField {
                        objectName: "email"
                        icon: "envelope-simple-fill"
                        placeholder: "E-mail address"
                        value: frame.form.email
                        onEdited: text => frame.form.email = text
                        onAccepted: details.submitted()
                    }
                    FormField { objectName: "mobile"; icon: "device-mobile-fill"; readOnly: true; value: frame.form.phonenumber }
                }
            }
            Component {
                ProfilePage {
                    action: "Use This Avatar"
                    ready: frame.form.selectedavatar >= 0
                    onSubmitted: frame.form.confirm()

                    AvatarGrid { width: parent.width; height: 292; form: frame.form }
                }
            }
            Component {
                ProfilePage {
                    id: password

                    note: "Choose a password that you use nowhere else, and never share it with anyone."
                    action: "Change Password"
                    onSubmitted: frame.form.OnUpdatePassword()

                    FormField {
                        objectName: "old-password"
                        icon: "lock-simple-fill"
                        placeholder: "Old password"
                        masked: true
                        value: frame.form.oldpassword
                        onEdited: text => frame.form.oldpassword = text
                        onAccepted: password.submitted()
                    }
                    FormField {
                        objectName: "new-password"
                        icon: "key-fill"
                        placeholder: "New password"
                        masked: true
                        value: frame.form.newpassword
                        onEdited: text => frame.form.newpassword = text
                        onAccepted: password.submitted()
                    }
                }
            }
        }
    }
}
