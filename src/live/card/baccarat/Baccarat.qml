pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Baccarat
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property BaccaratManager controller
    readonly property var looks: ({
        0: { name: "Player", mark: "P", color: Theme.blue },
        1: { name: "Banker", mark: "B", color: Theme.red },
        2: { name: "Tie", mark: "T", color: Theme.green }
    })

    table: controller
    title: "Baccarat"
    background: "baccarat/table"
    coinSize: 42

    buttons: Button { objectName: "history"; icon: "chart-bar-fill"; onTapped: scene.controller.ShowHistoryPrediction() }
    popups: WinsHistoryPopup { history: scene.controller.history; looks: scene.looks }

    Repeater {
        model: scene.controller.main_cards.cards

        Card {
            required property string picture
            required property int place
            readonly property int draw: place / 2

            x: (place % 2 === 0 ? 372 : 700) + draw * 52
            y: 4
            scale: 0.76
            rotation: (draw - 1) * 3
            // A third card is there only when it is drawn.
            opacity: draw < 2 ? 1 : picture ? turn / 180 : 0
            face: picture
            turn: picture ? scene.controller.main_cards.turn : 0
        }
    }
    TimerDial { x: 591; y: 27; table: scene.table }
    WinsStripView { anchors.horizontalCenter: parent.horizontalCenter; y: 202; strip: scene.controller.strip; looks: scene.looks }

    // Where the coins gather, by the winning code.
    Item { objectName: "outcome-0"; x: 470; y: 80 }
    Item { objectName: "outcome-1"; x: 810; y: 80 }
    Item { objectName: "outcome-2"; x: 640; y: 76 }

    BetAreaView { table: scene.table; index: 0; x: 168; y: 254; width: 290; height: 116; band: 30; compact: true }
    BetAreaView { table: scene.table; index: 3; x: 468; y: 254; width: 344; height: 116; band: 30; compact: true }
    BetAreaView { table: scene.table; index: 1; x: 822; y: 254; width: 290; height: 116; band: 30; compact: true }
    BetAreaView { table: scene.table; index: 2; x: 168; y: 380; width: 467; height: 168; band: 46; landing: Qt.rect(28, 68, 411, 34) }
    BetAreaView { table: scene.table; index: 4; x: 645; y: 380; width: 467; height: 168; band: 46; landing: Qt.rect(28, 68, 411, 34) }
}
