import QtQuick
import Vantorell.Ui

Tappable {
    id: button

    property alias text: label.text
    property alias icon: emblem.name

    width: 206
    height: 68

    Rectangle { y: 18; width: 1; height: 32; visible: button.x > 0; color: Theme.hairline }
    Row {
        anchors.centerIn: parent
        spacing: 12
        scale: button.pressed ? 0.95 : 1

        Icon { id: emblem; size: 34 }
        Label { id: label; height: emblem.height; size: Theme.buttonSize }
    }
}
