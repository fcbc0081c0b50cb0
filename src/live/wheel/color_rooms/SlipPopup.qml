pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Ui

PopupFrame {
    id: frame

    required property CPV_Socket_Manager controller
    readonly property ColorSlip slip: controller.slip

    popup: slip
    title: slip.title
    panelWidth: 660
    panelHeight: 520

    Item {
        Label { text: "Contract money"; size: 20; color: Theme.muted }
        Label { anchors.right: parent.right; text: `${frame.controller.seconds} s left`; size: 20; heavy: true; color: Theme.gold }
        Row {
            y: 36
            spacing: 12

            Repeater {
                model: [1, 10, 100, 1000]

                Button {
                    required property int modelData

                    objectName: `unit-${modelData}`
                    width: 140
                    text: `₹${modelData}`
                    textSize: 26
                    kind: frame.slip.unit === modelData ? "green" : "dark"
                    onTapped: frame.slip.selectamount(modelData)
                }
            }
        }
        Label { y: 132; height: 64; text: "Quantity"; size: 20; color: Theme.muted }
        Row {
            anchors.right: parent.right
            y: 132
            spacing: 12

            Button { objectName: "minus"; icon: "minus-bold"; onTapped: frame.slip.minus() }
            Field {
                objectName: "quantity"
                width: 140
                digitsOnly: true
                maximumLength: 9
                value: frame.slip.quantityText
                onEdited: text => frame.slip.OnChangeText(text)
            }
            Button { objectName: "plus"; icon: "plus-bold"; onTapped: frame.slip.plus() }
        }
        Plate {
            y: 226
            width: parent.width
            height: 68
            color: Theme.well

            Label { objectName: "total"; anchors.centerIn: parent; text: frame.slip.total; size: 26; heavy: true; color: Theme.gold }
        }
        Button {
            objectName: "place"
            y: 318
            width: parent.width
            height: 76
            text: "Place Bet"
            textSize: 28
            kind: "gold"
            onTapped: frame.controller.placebet()
        }
    }
}
