pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet

GridView {
    id: grid

    required property PaymentManager payment

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cellWidth: 228
    cellHeight: 166
    model: payment.chips

    delegate: Tappable {
        id: chip

        required property int index
        required property string price
        required property string percentage
        readonly property bool chosen: index === grid.payment.chosen

        objectName: `plan-${price}`
        width: 216
        height: 154
        scale: pressed ? 0.97 : 1
        onTapped: grid.payment.PlaceOrder(index)

        Picture { art: `wallet/plan-${Math.min(chip.index, 5)}` }
        Rectangle {
            anchors.fill: parent
            radius: 16
            visible: chip.chosen
            color: "#A5000000"
            border { width: 3; color: Theme.hint }

            Icon { x: 84; y: 36; name: "check-bold"; size: 48; color: Theme.hint }
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 108; text: `₹${chip.price}`; size: 30; heavy: true; color: Theme.gold }
        Plate {
            anchors { right: parent.right; top: parent.top; margins: 8 }
            width: badge.width + 20
            height: 28
            visible: chip.percentage !== ""
            color: Theme.valid
            border.color: Theme.gold

            Label { id: badge; anchors.centerIn: parent; text: chip.percentage; size: Theme.captionSize; heavy: true }
        }
    }

    Label {
        parent: grid
        anchors.centerIn: parent
        visible: grid.count === 0
        text: grid.payment.loading ? "Loading…" : "There are no plans at the moment"
        size: 20
        color: Theme.muted
    }
}
