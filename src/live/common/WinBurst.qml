import QtQuick
import Vantorell.Ui

// The winner's emblem, springing up in a turning burst of light.
Item {
    id: burst

    property bool shown
    property string art
    property string text

    visible: scale > 0
    scale: shown ? 1 : 0
    Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

    Picture {
        anchors.centerIn: parent
        art: "ui/burst"
        RotationAnimation on rotation { running: burst.visible; from: 0; to: 360; duration: 14000; loops: Animation.Infinite }
    }
    Picture { anchors { centerIn: parent; verticalCenterOffset: -16 } art: burst.art }
    Plate {
        x: -width / 2
        y: 78
        width: caption.width + 40
        height: 52
        radius: 26
        visible: burst.text !== ""
        border { width: 2; color: Theme.gold }

        Title { id: caption; anchors { centerIn: parent; verticalCenterOffset: 1 } text: burst.text; size: 30 }
    }
}
