pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui
import "../panels"

PopupFrame {
    id: frame

    required property KycForm form

    popup: form.popup
    title: "KYC"
    panelWidth: 1000
    panelHeight: 580

    Item {
        Column {
            width: (parent.width - 24) / 2
            spacing: 12

            Caption { text: "Aadhaar card" }
            FormField {
                objectName: "aadhaar"
                icon: "identification-card-fill"
                placeholder: "Aadhaar number"
                value: frame.form.aadhar_no
                onEdited: text => frame.form.aadhar_no = text
                onAccepted: frame.form.OnUpdate_kyc()
            }
            PicturePicker { objectName: "aadhaar-picker"; width: parent.width; height: 260; slot: frame.form.aadhar_img; prompt: "Photo of your Aadhaar card" }
        }
        Column {
            anchors.right: parent.right
            width: (parent.width - 24) / 2
            spacing: 12

            Caption { text: "PAN card" }
            FormField {
                objectName: "pan"
                icon: "identification-card-fill"
                placeholder: "PAN number"
                value: frame.form.pan_no
                onEdited: text => frame.form.pan_no = text
                onAccepted: frame.form.OnUpdate_kyc()
            }
            PicturePicker { objectName: "pan-picker"; width: parent.width; height: 260; slot: frame.form.pan_img; prompt: "Photo of your PAN card" }
        }
        Button {
            objectName: "submit"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 360
            kind: "gold"
            text: "Submit KYC"
            onTapped: frame.form.OnUpdate_kyc()
        }
    }
}
