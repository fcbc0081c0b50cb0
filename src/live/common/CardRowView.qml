pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The cards side by side in a slight fan, centred on this item's position.
Item {
    id: view

    required property CardRow row
    property int step: 116
    property real spread: 4

    Repeater {
        model: view.row.cards

        Card {
            required property string picture
            required property int place
            readonly property real offset: place - (view.row.cards.count - 1) / 2

            x: offset * view.step - width / 2
            y: offset * offset * view.spread - height / 2
            rotation: offset * view.spread
            face: picture
            pixelScale: Theme.pixelScale * view.scale
            turn: picture ? view.row.turn : 0
        }
    }
}
