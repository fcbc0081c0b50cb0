import QtQuick
import Vantorell.Ui

// A panel in the middle of the table; the children are its buttons.
Panel {
    id: question

    property alias title: heading.text
    property alias text: label.text
    default property alias answers: buttons.data

    x: 400
    y: 156
    width: 480
    height: 220

    MouseArea { anchors.fill: parent }
    Title { id: heading; x: 20; y: 28; width: 440; centred: true; size: 34 }
    Label { id: label; x: 20; y: 80; width: 440; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
    Row { id: buttons; anchors.horizontalCenter: parent.horizontalCenter; y: 126; spacing: 16 }
}
