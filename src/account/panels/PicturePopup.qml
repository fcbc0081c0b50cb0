pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui

// One of the server's pictures, as large as it fits.
PopupFrame {
    id: frame

    property var picture

    panelWidth: 800
    panelHeight: 538

    Item {
        SpriteView { id: view; objectName: "picture"; anchors.fill: parent; image: frame.picture; crop: false; radius: 16 }
        Picture { anchors.centerIn: parent; visible: view.empty; art: "ui/lotus" }
    }
}
