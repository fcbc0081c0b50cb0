import QtQuick
import Vantorell.Ui

// A glass dome on a brass stand, centred on this item's position. Without a sum its dice lie covered.
Item {
    id: jar

    property int sum
    property bool shaking
    // Runs from 0 to 1, over and over, while the jar shakes.
    property real phase
    readonly property real swing: shaking ? Math.sin(phase * 2 * Math.PI) : 0

    NumberAnimation on phase { running: jar.shaking; from: 0; to: 1; duration: 260; loops: Animation.Infinite }

    Item {
        rotation: jar.swing * 9
        x: jar.swing * 10

        Picture { anchors.centerIn: parent; art: "seven_up_down/stand" }
        Picture {
            anchors { centerIn: parent; verticalCenterOffset: 44 - Math.abs(jar.swing) * 56 }
            rotation: jar.shaking ? jar.phase * 360 : 0
            mipmap: true
            art: `seven_up_down/dice-${jar.shaking ? 2 + Math.floor(jar.phase * 10) : jar.sum}`
        }
        Picture { anchors.centerIn: parent; mipmap: true; art: "seven_up_down/dome" }
    }
}
