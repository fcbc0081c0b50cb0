import QtQuick
import Vantorell.Ui

// The seconds left of a turn, in a ring that fills as they are used up.
Rectangle {
    id: dial

    property int seconds
    required property int total
    property alias ringColor: ring.color

    width: 64
    height: width
    radius: width / 2
    color: Theme.night

    Ring {
        id: ring

        anchors.fill: parent
        thickness: dial.width / 11
        value: Math.max(0, Math.min(1, (dial.total - dial.seconds) / dial.total))
        Behavior on value { enabled: dial.visible; NumberAnimation { duration: 330 } }
    }
    Label { anchors.centerIn: parent; text: dial.seconds; size: dial.width * 0.42; heavy: true }
}
