pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Jackpot
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property JPTSocketManager controller

    table: controller
    title: "Jackpot Teen Patti"
    titleWidth: 340
    background: "jackpot/table"
    crowded: false

    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 524
        strip: scene.controller.strip
        looks: ({
            1: { mark: "SET", color: Theme.amber },
            2: { mark: "PURE SEQ", color: Theme.violet },
            3: { mark: "SEQ", color: Theme.blue },
            4: { mark: "COLOR", color: "#EA4AA0" },
            5: { mark: "PAIR", color: Theme.green },
            6: { mark: "HIGH", color: "#19B4CB" }
        })
    }
    CardRowView { x: 640; y: 258; scale: 1.08; spread: 0; step: 114; row: scene.controller.hand }
    TimerDial { x: 591; y: 378; table: scene.table }

    Repeater {
        model: 6

        BetAreaView {
            id: hand

            table: scene.table
            x: index < 3 ? 84 : 876
            y: 136 + (index % 3) * 128
            width: 320
            height: 120
            total { x: 152; y: 38; height: 30 }
            stake { x: 150; y: 72 }

            Picture { id: flash; anchors.centerIn: parent; opacity: 0; art: "jackpot/flash" }
            NumberAnimation { id: press; target: flash; property: "opacity"; from: 1; to: 0; duration: 450 }
            Connections {
                function onPlacebetanim(area: int) {
                    if (area === hand.index) press.restart()
                }

                target: scene.controller
            }
        }
    }
}
