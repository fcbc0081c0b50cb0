import QtQuick
import Vantorell.Slots
import Vantorell.Ui

Row {
    id: desk

    required property SlotManager game
    readonly property SlotControls controls: game.slot.controls
    readonly property bool adjustable: controls.buttonsActive && !game.sending

    spacing: 12

    Button { objectName: "less"; y: 4; enabled: desk.adjustable; icon: "minus-bold"; onTapped: desk.controls.LineBetMinus_Click() }
    Plate {
        y: 4
        width: 200
        height: 64
        color: Theme.well

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 5; text: "Stake"; size: Theme.captionSize; color: Theme.muted }
        Label { objectName: "stake"; anchors.horizontalCenter: parent.horizontalCenter; y: 26; text: `₹${desk.controls.lineBet}`; size: Theme.walletSize; heavy: true }
    }
    Button { objectName: "more"; y: 4; enabled: desk.adjustable; icon: "plus-bold"; onTapped: desk.controls.LineBetPlus_Click() }
    Button { objectName: "max"; y: 4; width: 116; enabled: desk.adjustable; text: "Max"; onTapped: desk.controls.MaxBet_Click() }
    Item { width: 88; height: 1 }
    Button {
        objectName: "bet"
        y: -2
        width: 272
        height: 76
        kind: "gold"
        enabled: desk.game.online && !desk.game.betPlaced
        text: desk.game.betPlaced ? "BET PLACED" : "BET"
        textSize: 30
        onTapped: desk.game.PutBet()

        NinePatch {
            anchors { fill: parent; bottomMargin: 2 }
            z: -1
            visible: desk.game.online && !desk.game.betPlaced
            opacity: (desk.game.timerScale - 1) * 5
            art: "ui/highlight"
            corner: 30
            margin: 20
        }
    }
}
