import QtQuick
import Vantorell.Ui

// A square for a QR code, with a faint stand-in until there is one.
Plate {
    property alias image: code.image

    height: width
    color: code.empty ? Theme.well : "white"

    Icon { anchors.centerIn: parent; visible: code.empty; name: "qr-code-fill"; size: 120; opacity: 0.25 }
    SpriteView { id: code; objectName: "qr"; anchors { fill: parent; margins: 6 } visible: !empty; crop: false }
}
