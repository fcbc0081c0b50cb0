import QtQuick

// Dims the whole window, also beyond the stage, and keeps taps from what lies beneath.
Rectangle {
    anchors { fill: parent; margins: -2000 }
    color: "#C005020F"

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
