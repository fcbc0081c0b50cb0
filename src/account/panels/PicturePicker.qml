import QtQuick
import Vantorell.Account
import Vantorell.Ui

// Shows a form's picture, or asks for one; a tap opens the gallery.
Tappable {
    id: picker

    required property PictureSlot slot
    property string prompt

    activeFocusOnTab: true
    onTapped: slot.Pick()

    Plate { anchors.fill: parent; color: picker.pressed ? Theme.dusk : Theme.well }
    FocusRing {}
    SpriteView { id: preview; anchors { fill: parent; margins: 10 } image: picker.slot.image; crop: false; radius: 10 }
    Column {
        anchors.centerIn: parent
        visible: preview.empty
        spacing: 6

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "image-fill"; size: 48 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: picker.prompt }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Tap to choose from your gallery"; size: Theme.captionSize; color: Theme.muted }
    }
    Plate {
        objectName: "filled"
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        width: 40
        height: 40
        radius: 20
        visible: !preview.empty

        Icon { anchors.centerIn: parent; name: "pencil-simple-fill"; size: 22 }
    }
}
