pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.AndarBaharPlus
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property AndarBaharPlusManager controller

    component Spot: BetAreaView {
        labelled: false
        landing: Qt.rect(24, height - 36, width - 48, 14)
    }
    component Figure: Plate {
        id: figure

        property string caption
        property string text

        y: 640
        width: 240
        height: 64
        radius: 32

        Label { x: 28; y: 8; text: figure.caption; size: Theme.captionSize; color: Theme.muted }
        Label { x: 28; y: 27; width: 190; height: 31; text: figure.text; size: Theme.walletSize; fontSizeMode: Text.HorizontalFit; heavy: true; color: Theme.gold }
    }

    table: controller
    title: "Andar Bahar Plus"
    background: "andar_bahar_plus/table"
    crowded: false
    badgeShown: false
    coinSize: 38

    overlay: Plate {
        objectName: "waiting"
        anchors.centerIn: parent
        width: 480
        height: 84
        radius: 42
        visible: scene.controller.waiting
        border { width: 2; color: Theme.gold }

        Icon {
            x: 28
            y: 24
            name: "arrows-clockwise-bold"
            size: 36
            RotationAnimation on rotation { running: scene.controller.waiting; from: 0; to: 360; duration: 1400; loops: 8 }
        }
        Title { x: 84; width: 368; anchors.verticalCenter: parent.verticalCenter; text: "Waiting for the next round" }
    }

    CardReel { x: 492; y: 82; scale: 0.8; reel: scene.controller.andar_animate_card }
    CardReel { x: 640; y: 82; scale: 0.9; reel: scene.controller.middle_card }
    CardReel { x: 788; y: 82; scale: 0.8; reel: scene.controller.bahar_animate_card }
    Picture {
        objectName: "dealer"
        x: 930
        y: scene.controller.dealing ? 92 : 112
        opacity: scene.controller.dealing ? 1 : 0
        art: "andar_bahar_plus/dealer"
        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    Label { x: 96; y: 122; text: "Last jokers"; size: Theme.captionSize }
    Repeater {
        model: scene.controller.jokers.wins

        Card {
            required property int index
            required property string code

            x: 94 + index * 47
            y: 146
            scale: 0.41
            transformOrigin: Item.TopLeft
            face: code
        }
    }

    Ring {
        x: 588
        y: 224
        width: 104
        height: 104
        value: scene.controller.timerFillController.fillAmount
        color: scene.controller.timerFillController.red ? "#FF0000" : Theme.gold

        Label {
            objectName: "timer"
            anchors { fill: parent; margins: 14 }
            horizontalAlignment: Text.AlignHCenter
            text: scene.table.timer.text
            size: Theme.timerSize
            fontSizeMode: Text.Fit
            heavy: true
        }
    }
    Repeater { model: 2; Spot { table: scene.table; x: 72 + index * 636; y: 216; width: 500; height: 120 } }
    Repeater {
        model: 22

        // The thirteen ranks in one row, and the nine other side bets beneath.
        Item {
            id: cell

            required property int index
            readonly property bool rank: index < 13

            x: 72 + (rank ? index * 88 : (index - 13) * 127)
            y: rank ? 346 : 456

            Spot { table: scene.table; index: cell.index + 2; width: cell.rank ? 80 : 120; height: 100 }
        }
    }

    Figure { objectName: "balance"; x: 16; caption: "Balance"; text: `₹${scene.table.player.storedWallet}` }
    Figure { objectName: "won"; x: 1024; caption: "Win"; text: scene.controller.userWinAmount ? `₹${scene.controller.userWinAmount}` : "" }
}
