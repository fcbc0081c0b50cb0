pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

Plate {
    id: summary

    required property PaymentManager payment

    component Line: Item {
        id: line

        property string name
        property string rupees
        property color color: Theme.text

        width: parent.width
        height: 48

        Label { height: line.height; text: line.name; color: Theme.muted }
        Label { anchors.right: line.right; height: line.height; text: `₹${line.rupees}`; size: Theme.walletSize; heavy: true; color: line.color }
    }

    objectName: "summary"
    color: Theme.well

    Title { y: 16; width: parent.width; text: "Order Summary"; centred: true }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: 16 }
        width: parent.width - 64
        visible: summary.payment.chosen < 0
        spacing: 12

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "receipt-fill"; size: 56; opacity: 0.7 }
        Note { horizontalAlignment: Text.AlignHCenter; size: Theme.bodySize; text: "Choose a plan, or enter an amount of your own" }
    }
    Column {
        x: 20
        y: 62
        width: parent.width - 40
        visible: summary.payment.chosen >= 0
        spacing: 6

        Line { name: "You pay"; rupees: summary.payment.principal }
        Line { name: "Bonus"; rupees: summary.payment.bonus; color: Theme.hint }
        Rule { width: parent.width }
        Line { name: "You get"; rupees: summary.payment.newamount; color: Theme.gold }
        Button { objectName: "proceed"; width: parent.width; kind: "gold"; text: "Proceed"; onTapped: summary.payment.OpenPopUP() }
    }
}
