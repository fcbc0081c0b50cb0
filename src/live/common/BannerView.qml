import QtQuick
import Vantorell.Live
import Vantorell.Ui

Picture {
    id: view

    required property Banner banner

    objectName: "banner"
    art: banner.closing ? "ui/ribbon-closed" : "ui/ribbon-open"
    visible: opacity > 0
    opacity: banner.shown ? 1 : 0
    scale: banner.shown ? 1 : 0.7
    Behavior on opacity { NumberAnimation { duration: 180 } }
    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }

    Title { anchors { centerIn: parent; verticalCenterOffset: 2 } text: view.banner.text; size: 60 }
}
