pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.RedBlack
import Vantorell.Ui

LiveScene {
    id: scene

    required property RBManager controller

    table: controller
    title: "Red & Black"
    background: "red_black/table"
    coinSize: 40

    CardRowView { x: 640; y: 90; row: scene.controller.hand }
    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202
        strip: scene.controller.strip
        looks: ({ 1: { mark: "R", color: Theme.red }, 2: { mark: "B", color: "#4A4860" } })
    }
    TimerDial { x: 591; y: 270; table: scene.table }

    Repeater {
        model: 2

        BetAreaView {
            table: scene.table
            x: 168 + index * 556
            y: 254
            width: 388
            height: 166
            band: 46
            landing: Qt.rect(28, 68, 332, 34)
        }
    }
    // Pair, colour, sequence, pure sequence and set: the weakest hand first.
    Repeater {
        model: [2, 3, 5, 4, 6]

        Item {
            id: column

            required property int index
            required property int modelData

            x: 168 + index * 190.5
            y: 428

            BetAreaView { table: scene.table; index: column.modelData; width: 182; height: 120; band: 28; compact: true }
        }
    }
}
