pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

PopupFrame {
    id: frame

    required property PaymentManager payment

    component Way: Tappable {
        id: way

        property string icon
        property string title
        property string detail

        width: parent.width
        height: 88
        activeFocusOnTab: true
        opacity: enabled ? 1 : 0.5

        Plate { anchors.fill: parent; color: way.pressed ? Theme.dusk : Theme.well }
        FocusRing {}
        Icon { x: 22; y: 22; name: way.icon; size: 44 }
        Label { x: 88; y: 17; text: way.title; size: Theme.buttonSize; heavy: true }
        Label { x: 88; y: 49; text: way.detail; size: Theme.captionSize; color: Theme.muted }
        Icon { x: way.width - 46; y: 30; name: "caret-right-bold" }
    }

    popup: payment.dialogue
    title: "How to Pay"
    panelWidth: 640
    panelHeight: 476

    Column {
        spacing: 12

        Caption { objectName: "due"; width: parent.width; height: 48; horizontalAlignment: Text.AlignHCenter; text: `₹${frame.payment.manual.amount}`; size: 40 }
        Way {
            objectName: "pay-gateway"
            enabled: !frame.payment.ordering
            icon: "lightning-fill"
            title: "UPI App"
            detail: "Opens your UPI app; credited as soon as you have paid"
            onTapped: frame.payment.Pay()
        }
        Way {
            objectName: "pay-manual"
            icon: "qr-code-fill"
            title: "Manual UPI"
            detail: "Scan our code, then send us the reference"
            onTapped: frame.payment.manual.OpenManual()
        }
        Way {
            objectName: "pay-usdt"
            icon: "currency-dollar-bold"
            title: "USDT"
            detail: "Transfer to our address, then send us the reference"
            onTapped: frame.payment.usdt.Open()
        }
    }
}
