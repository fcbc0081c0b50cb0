import QtQuick
import Vantorell.Ui

// A place in the middle of the table. It glows, pulsing, for as long as the player may use it.
Tappable {
    id: pile

    property bool glowing: false
    property real pulse
    readonly property point centre: Qt.point(x + width / 2, y + height / 2)

    y: 194
    width: 112
    height: 140

    Picture {
        anchors.centerIn: parent
        z: 1
        visible: pile.glowing
        art: "cards/glow-green"
        scale: 0.88 + 0.05 * pile.pulse
    }
    SequentialAnimation on pulse {
        running: pile.glowing
        loops: Animation.Infinite

        NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 500; easing.type: Easing.InOutSine }
    }
}
