import QtQuick
import Vantorell.Ui

// What the player has on an area: gold once there is something.
Rectangle {
    id: tag

    property real amount
    property bool compact: false

    width: label.implicitWidth + (compact ? 18 : 40)
    height: compact ? 26 : 38
    radius: height / 2
    border.color: amount > 0 ? Theme.paleGold : Theme.hairline
    gradient: Gradient {
        GradientStop { position: 0; color: tag.amount > 0 ? "#FFEBA8" : "#A00A0620" }
        GradientStop { position: 1; color: tag.amount > 0 ? "#E3A93C" : "#A00A0620" }
    }

    Label {
        id: label

        anchors.centerIn: parent
        text: tag.compact ? `₹${tag.amount}` : `You  ₹${tag.amount}`
        size: tag.compact ? Theme.captionSize : 20
        heavy: true
        color: tag.amount > 0 ? Theme.ink : Theme.muted
    }
}
