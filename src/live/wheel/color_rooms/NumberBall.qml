import QtQuick
import Vantorell.Ui

// A number in its colours. What is no number from 0 to 9 is written on a plain ball.
Item {
    id: ball

    required property string number

    width: 96
    height: width

    Picture {
        anchors { fill: parent; margins: -ball.width / 12 }
        pixelScale: Theme.pixelScale * ball.scale * ball.width / 96
        mipmap: true
        art: `color_rooms/ball-${/^\d$/.test(ball.number) ? ball.number : "plain"}`
    }
    Label { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; text: ball.number; size: ball.width * 0.46; heavy: true; color: "#191527" }
}
