import QtQuick
import Vantorell.Core

Rectangle {
    id: view

    required property Toast toast

    width: Math.min(label.implicitWidth + 56, parent.width - 48)
    height: label.height + 22
    radius: 24
    color: toast.colour.a > 0 ? toast.colour : "#F2100A2C"
    border { width: 1.5; color: Theme.gold }
    opacity: toast.shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Label {
        id: label

        anchors.centerIn: parent
        width: view.width - 54
        text: view.toast.text
        size: 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
