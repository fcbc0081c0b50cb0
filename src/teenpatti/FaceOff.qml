pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.CardRoom
import Vantorell.TeenPatti
import Vantorell.Ui

// The two hands of a show, side by side. The winner's rises; the other sinks and greys.
Lazy {
    id: faceOff

    required property TeenPattiSocketManager table

    component Side: Panel {
        id: side

        required property TeenPattiSeat seat
        property int lead

        y: 220 - 100 * lead
        width: 440
        height: 280
        visible: seat.name !== ""
        Behavior on y { NumberAnimation { duration: 200 } }

        Avatar {
            x: 32
            y: 22
            image: side.seat.picture

            Rectangle { anchors { fill: parent; margins: 3 } visible: side.lead < 0; radius: width / 2; color: "#A80A0620" }
        }
        Label { x: 122; y: 22; width: 290; height: 72; text: side.seat.name; size: Theme.walletSize; heavy: true; color: side.lead > 0 ? Theme.gold : side.lead < 0 ? Theme.faint : Theme.text }
        ThreeCards { x: 220; y: 176; seat: side.seat; dealt: 3; grey: side.lead < 0 }
        TableTag { x: side.width - width - 28; y: -height / 2; visible: side.lead > 0; text: "Winner"; size: 22; textColor: Theme.ink; color: Theme.gold }
    }

    anchors.fill: parent
    active: table.faceOff

    sourceComponent: Item {
        objectName: "face-off"

        Shade {}
        Picture { anchors.centerIn: parent; art: "ui/burst" }
        Side { x: 100; seat: faceOff.table.mySide; lead: faceOff.table.faceOffLead }
        Side { x: 740; seat: faceOff.table.otherSide; lead: -faceOff.table.faceOffLead }
        Picture {
            anchors.centerIn: parent
            art: "teenpatti/versus"
            NumberAnimation on scale { from: 2.4; to: 1; duration: 400; easing.type: Easing.OutBack }
        }
    }
}
