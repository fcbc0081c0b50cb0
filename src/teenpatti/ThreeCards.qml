pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.TeenPatti
import Vantorell.Ui

// A seat's cards, fanned around this point. They come from `dealer`, a point of the parent.
Item {
    id: fan

    required property TeenPattiSeat seat
    property point dealer
    property real size: 1
    property int dealt: seat.waiting ? 0 : seat.dealt
    property bool grey: seat.packed
    // How long a dealt card flies.
    readonly property int moveDuration: 1000

    Repeater {
        model: 3

        Card {
            id: card

            required property int index
            property real arrival: index < fan.dealt ? 1 : 0

            x: (fan.dealer.x - fan.x) * (1 - arrival) + (index - 1) * 58 * fan.size * arrival - width / 2
            y: (fan.dealer.y - fan.y) * (1 - arrival) + (index === 1 ? 0 : 7 * fan.size) - height / 2
            visible: index < fan.dealt
            rotation: (index - 1) * 9 * arrival
            scale: 0.5 + (fan.size - 0.5) * arrival
            face: fan.seat.faces[index]
            turn: face ? 180 : 0
            covered: index < 2
            Behavior on arrival { NumberAnimation { duration: fan.moveDuration; easing.type: Easing.InOutCubic } }
            Behavior on turn { NumberAnimation { duration: 260 } }

            Rectangle { anchors.fill: parent; visible: fan.grey; radius: 10; color: "#A80A0620" }
        }
    }
}
