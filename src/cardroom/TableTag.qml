import QtQuick
import Vantorell.Ui

// A word or two on a pill.
Plate {
    property alias text: label.text
    property alias size: label.size
    property alias textColor: label.color

    width: label.implicitWidth + height
    height: label.size * 1.75
    radius: height / 2

    Label { id: label; anchors.centerIn: parent; size: Theme.badgeSize; heavy: true }
}
