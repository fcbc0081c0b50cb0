import QtQuick
import Vantorell.Ui

// A round portrait in a gold ring; a silhouette while there is no picture.
Item {
    id: avatar

    property alias image: portrait.image

    width: 72
    height: width

    Rectangle {
        anchors { fill: parent; margins: 2 }
        radius: width / 2
        color: Theme.dusk

        Icon { anchors.centerIn: parent; visible: portrait.empty; name: "user-fill"; size: avatar.width * 0.55; color: "#7C6BB5" }
    }
    SpriteView { id: portrait; anchors { fill: parent; margins: 2 } radius: width / 2 }
    Picture { anchors.centerIn: parent; width: avatar.width * 1.25; height: width; mipmap: true; art: "ui/avatar-ring" }
}
