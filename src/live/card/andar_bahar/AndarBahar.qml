pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.AndarBahar
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property AndarBaharManager controller
    readonly property var looks: ({
        0: { name: "Andar", mark: "A", color: Theme.blue },
        1: { name: "Bahar", mark: "B", color: Theme.amber }
    })
    // The lanes close up as they fill, so that the longest deal of 49 cards has room.
    property real step: Math.min(52, 640 / Math.max(1, Math.ceil(controller.deal.cards.count / 2) - 1))

    table: controller
    title: "Andar Bahar"
    background: "andar_bahar/table"
    Behavior on step { NumberAnimation { duration: 150 } }

    buttons: Button { objectName: "history"; icon: "chart-bar-fill"; onTapped: scene.controller.ShowHistoryPrediction() }
    popups: WinsHistoryPopup { history: scene.controller.history; looks: scene.looks }
    overlay: Repeater {
        model: scene.controller.deal.cards

        Card {
            required property int index
            required property string picture
            required property int place
            readonly property bool last: index === scene.controller.deal.cards.count - 1
            readonly property real travelled: last ? scene.controller.deal.travelled : 1

            x: pack.x + (366 + Math.floor(place / 2) * scene.step - pack.x) * travelled
            y: pack.y + (252 + (place % 2) * 152 - pack.y) * travelled
            scale: 0.8
            rotation: pack.rotation * (1 - travelled)
            face: picture
            glow: last && travelled === 1 ? "gold" : ""
        }
    }

    Card { objectName: "joker"; x: 438; y: 6; scale: 0.86; glow: "gold"; face: scene.controller.maincard.face; turn: scene.controller.maincard.turn }
    Card { id: pack; x: 742; y: 16; scale: 0.8; rotation: 6 }
    TimerDial { x: 591; y: 27; table: scene.table }
    WinsStripView { anchors.horizontalCenter: parent.horizontalCenter; y: 202; strip: scene.controller.strip; looks: scene.looks }

    Repeater {
        model: 2

        BetAreaView {
            table: scene.table
            x: 168
            y: 254 + index * 152
            width: 944
            height: 142
            light: "andar_bahar/light"
            landing: Qt.rect(232, 32, 656, 78)
            total { x: 0; y: 54; width: 196; height: 30; horizontalAlignment: Text.AlignHCenter }
            stake { x: 98 - stake.width / 2; y: 90 }
        }
    }
}
