pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The chips are named "chip-<value>".
NinePatch {
    id: view

    required property ChipRail rail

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
                readonly property bool raised: usable && affordable && index === view.rail.picked

                objectName: `chip-${value}`
                width: 100
                height: view.height
                enabled: usable
                onTapped: view.rail.buttonclick(index)

                Chip {
                    x: 14
                    y: slot.raised ? -4 : 4
                    scale: slot.raised ? 1.08 : 0.9
                    value: slot.value
                    Behavior on y { NumberAnimation { duration: 120 } }
                    Behavior on scale { NumberAnimation { duration: 120 } }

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
