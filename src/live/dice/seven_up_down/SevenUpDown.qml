pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.SevenUpDown
import Vantorell.Ui

LiveScene {
    id: scene

    required property SevenUpDownManager controller

    table: controller
    title: "Seven Up Down"
    background: "seven_up_down/table"

    overlay: [
        WinBurst { x: 342; y: 400; shown: scene.controller.winner === 0; art: "seven_up_down/win-0"; text: "Down Wins" },
        WinBurst { x: 938; y: 400; shown: scene.controller.winner === 1; art: "seven_up_down/win-1"; text: "Up Wins" },
        WinBurst { x: 640; y: 400; shown: scene.controller.winner === 2; art: "seven_up_down/win-2"; text: "Seven Wins" },
        DiceJar {
            readonly property real travel: scene.controller.jarTravel

            x: 550 + 90 * travel
            y: 92 + 250 * travel
            scale: 0.6 + 0.55 * travel
            sum: scene.controller.jarSum
            shaking: scene.controller.shaking
        }
    ]

    TimerDial { x: 681; y: 27; table: scene.table }
    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202
        strip: scene.controller.strip
        looks: ({ 0: { mark: "2-6", color: Theme.red }, 1: { mark: "8-12", color: Theme.blue }, 2: { mark: "7", color: Theme.amber } })
    }

    BetAreaView { table: scene.table; index: 0; x: 168; y: 258; width: 348; height: 284 }
    BetAreaView { table: scene.table; index: 2; x: 528; y: 258; width: 224; height: 284 }
    BetAreaView { table: scene.table; index: 1; x: 764; y: 258; width: 348; height: 284 }
}
