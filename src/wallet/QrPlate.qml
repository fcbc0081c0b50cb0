import QtQuick
import Vantorell.Ui

// A square for a QR code, with a faint stand-in until there is one.
Plate {
    property alias image: code.image

    height: width
    color: code.empty ? Theme.well : "white"

    Column {
        anchors.centerIn: parent
        visible: code.empty
        spacing: 14

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "qr-code-fill"; size: 120; opacity: 0.25 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "The code to pay appears here"; size: Theme.captionSize; color: Theme.faint }
    }
    SpriteView { id: code; objectName: "qr"; anchors { fill: parent; margins: 6 } visible: !empty; crop: false }
}
