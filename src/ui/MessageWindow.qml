import QtQuick
import Vantorell.Core
import Vantorell.Ui

Item {
    id: window

    required property WarningMessController controller

    Shade {}
    WindowPanel {
        fader: window.controller.fader

        Picture { anchors.centerIn: parent; scale: 0.55; art: "ui/burst" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 28; text: window.controller.caption; size: Theme.buttonSize }
        Title { anchors.centerIn: parent; width: parent.width - 64; centred: true; text: window.controller.message; size: 64 }
    }
}
