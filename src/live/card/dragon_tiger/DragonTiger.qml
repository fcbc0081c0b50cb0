pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.DragonTiger
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property DragonTigerManager controller
    readonly property var looks: ({
        0: { name: "Dragon", mark: "D", color: Theme.blue },
        1: { name: "Tiger", mark: "T", color: Theme.red },
        2: { name: "Tie", mark: "=", color: Theme.green }
    })

    table: controller
    title: "Dragon Tiger"
    background: "dragon_tiger/table"

    buttons: Button { objectName: "history"; icon: "chart-bar-fill"; onTapped: scene.controller.ShowHistoryPrediction() }
    popups: WinsHistoryPopup { history: scene.controller.history; looks: scene.looks }
    overlay: [
        WinBurst { objectName: "dragon-wins"; x: 346; y: 400; shown: scene.controller.winner === 0; art: "dragon_tiger/win-0"; text: "Dragon Wins" },
        WinBurst { objectName: "tiger-wins"; x: 934; y: 400; shown: scene.controller.winner === 1; art: "dragon_tiger/win-1"; text: "Tiger Wins" },
        WinBurst { objectName: "tie-wins"; x: 640; y: 400; shown: scene.controller.winner === 2; art: "dragon_tiger/win-2"; text: "Tie" }
    ]

    Card { x: 438; y: 21; rotation: -4; scale: 0.94; face: scene.controller.dragonCard.face; turn: scene.controller.dragonCard.turn }
    Card { x: 738; y: 21; rotation: 4; scale: 0.94; face: scene.controller.tigerCard.face; turn: scene.controller.tigerCard.turn }
    TimerDial { x: 591; y: 27; table: scene.table }
    WinsStripView { anchors.horizontalCenter: parent.horizontalCenter; y: 204; strip: scene.controller.strip; looks: scene.looks }

    BetAreaView { table: scene.table; index: 0; x: 168; y: 258; width: 356; height: 284 }
    BetAreaView { table: scene.table; index: 2; x: 536; y: 258; width: 208; height: 284 }
    BetAreaView { table: scene.table; index: 1; x: 756; y: 258; width: 356; height: 284 }
}
