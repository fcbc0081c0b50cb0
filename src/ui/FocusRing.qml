import QtQuick

Rectangle {
    anchors { fill: parent; margins: -4 }
    visible: parent.activeFocus
    radius: 20
    color: "transparent"
    border { width: 2; color: Theme.hint }
}
