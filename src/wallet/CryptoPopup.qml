pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

PopupFrame {
    id: frame

    required property Crypto order
    readonly property bool placed: order.addresstext !== ""

    popup: order.popup
    title: "Pay with Crypto"
    panelWidth: 1000
    panelHeight: 484

    Item {
        QrPlate {
            id: code

            width: 360
            image: frame.order.qrCodeImage

            Ring {
                objectName: "busy"
                anchors.centerIn: parent
                width: 200
                height: 200
                visible: frame.order.loading
                value: 0.25
                RotationAnimation on rotation { running: frame.order.loading; loops: Animation.Infinite; from: 0; to: 360; duration: 900 }
            }
        }
        Column {
            anchors { fill: parent; leftMargin: code.width + 32 }
            spacing: 14

            Caption { text: "How much would you like to add?" }
            AmountEntry {
                width: parent.width
                value: frame.order.amounttext
                action: "Get Address"
                onEdited: text => frame.order.amounttext = text
                onSubmitted: frame.order.OnRedeem()
            }
            Plate {
                width: parent.width
                height: 88

                Label { x: 16; y: 12; text: frame.placed ? "Send exactly this amount" : "Value in US dollars"; size: Theme.captionSize; color: Theme.muted }
                Caption { objectName: "due"; x: 16; y: 36; width: parent.width - 32; height: 40; text: frame.order.paynowtext || "–"; size: 30; fontSizeMode: Text.HorizontalFit }
            }
            AddressLine { width: parent.width; visible: frame.placed; address: frame.order.addresstext; onCopy: frame.order.copytext() }
            Note { text: frame.placed ? "Scan the code or copy the address. Your wallet is credited when the transfer arrives." : "Enter an amount in rupees, and you will get an address to send it to." }
        }
    }
}
