pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

// Pay on the left, report on the right. The children go under the QR code.
Item {
    id: form

    required property DepositReport report
    property alias due: due.text
    property alias reference: utr.placeholder
    property alias codeSize: code.width
    default property alias belowCode: paying.data

    Column {
        id: paying

        width: 420
        spacing: 12

        Caption { text: "1. Scan and pay" }
        QrPlate { id: code; anchors.horizontalCenter: parent.horizontalCenter; image: form.report.qrCodeImage }
        Label { id: due; objectName: "due"; width: parent.width; horizontalAlignment: Text.AlignHCenter; size: Theme.walletSize; heavy: true }
    }
    Column {
        anchors { fill: parent; leftMargin: paying.width + 32 }
        spacing: 12

        Caption { id: heading; text: "2. Tell us about your payment" }
        FormField {
            id: utr

            objectName: "utr"
            icon: "hash-bold"
            value: form.report.utr
            onEdited: text => form.report.utr = text
            onAccepted: form.report.SubmitReport()
        }
        PicturePicker {
            objectName: "picker"
            width: parent.width
            height: form.height - heading.height - 2 * Theme.touchSize - 36
            slot: form.report.screenshot
            prompt: "Screenshot of your payment"
        }
        Button { objectName: "submit"; width: parent.width; enabled: !form.report.sending; kind: "gold"; text: "Submit"; onTapped: form.report.SubmitReport() }
    }
}
