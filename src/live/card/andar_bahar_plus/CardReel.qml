pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.AndarBaharPlus
import Vantorell.Ui

// The window through which a reel is seen, centred on this item's position.
Item {
    id: view

    required property CardsAnimate reel

    Item {
        x: -60
        y: -80
        width: 120
        height: 160
        clip: true

        Repeater {
            model: 3

            Card {
                required property int index

                x: 8
                y: 7 - view.reel.heights[index]
                face: index === 1 ? view.reel.middle : ""
            }
        }
    }
}
