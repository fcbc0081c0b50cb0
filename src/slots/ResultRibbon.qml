import QtQuick
import Vantorell.Ui

// Over the cabinet's crown, so that the winning lines stay in view.
Item {
    id: ribbon

    property string art
    property string text
    property bool celebrates: false

    x: 640
    y: 72
    visible: scale > 0

    Picture {
        anchors.centerIn: parent
        visible: ribbon.celebrates
        scale: 0.8
        art: "ui/burst"
        RotationAnimation on rotation { running: ribbon.visible && ribbon.celebrates; from: 0; to: 360; duration: 12000; loops: Animation.Infinite }
    }
    Picture { anchors.centerIn: parent; scale: 0.92; art: ribbon.art }
    Title { anchors.centerIn: parent; width: 420; centred: true; text: ribbon.text; size: 46 }
}
