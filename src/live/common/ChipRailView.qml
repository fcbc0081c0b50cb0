pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The chips are named "chip-<value>".
NinePatch {
    id: view

    required property ChipRail rail
    // A picked chip shakes, and a usable one rises under the pointer.
    property bool springy: false

    width: row.width + 20
    height: 84
    art: "ui/rail"
    corner: 41
    margin: 12

    Row {
        id: row

        x: 10

        Repeater {
            model: view.rail.chips

            Tappable {
                id: slot

                required property int index
                required property int value
                required property bool usable
                required property bool affordable
                readonly property bool picked: index === view.rail.picked
                readonly property bool raised: usable && affordable && picked

                objectName: `chip-${value}`
                width: 100
                height: view.height
                enabled: usable
                onTapped: view.rail.buttonclick(index)
                onPickedChanged: if (picked && view.springy) shake.restart()

                HoverHandler { id: hover; enabled: view.springy && slot.usable && slot.affordable }
                Chip {
                    id: face

                    readonly property bool up: slot.raised || hover.hovered
                    // From 0 to 1 while it shakes: ten swings that die away.
                    property real shaking: 1
                    property real lift: up ? 1.08 : 0.9

                    x: 14
                    y: slot.raised ? -4 : 4
                    scale: lift * (1 + 0.2 * Math.sin(shaking * 10 * Math.PI) * (1 - shaking))
                    value: slot.value
                    Behavior on y { NumberAnimation { duration: 120 } }
                    Behavior on lift { NumberAnimation { duration: !view.springy ? 120 : face.up ? 300 : 200 } }
                    NumberAnimation { id: shake; target: face; property: "shaking"; from: 0; to: 1; duration: 300 }

                    Picture { anchors.centerIn: parent; z: -1; visible: slot.raised; art: "ui/halo" }
                    Rectangle {
                        x: -1
                        y: -1
                        width: 74
                        height: 78
                        radius: 37
                        visible: !slot.usable || !slot.affordable
                        color: slot.affordable ? "#70120B2E" : "#A8120B2E"
                    }
                }
                Rectangle {
                    x: 63
                    y: 50
                    width: 24
                    height: 24
                    radius: 12
                    visible: !slot.affordable
                    color: "#37334D"
                    border.color: Theme.faint

                    Icon { anchors.centerIn: parent; name: "lock-simple-fill"; size: 14; color: Theme.text }
                }
            }
        }
    }
}
