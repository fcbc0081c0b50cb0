import QtQuick
import Vantorell.Core
import Vantorell.Ui

Item {
    id: popup

    required property LoadingWindow controller

    objectName: "loading"

    Shade {}
    WindowPanel {
        fader: popup.controller.fader

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 20; art: "ui/lotus" }
        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 124; text: "Loading" }
        ProgressBar { x: 56; y: 176; width: parent.width - 112; value: popup.controller.slider.fillAmount }
    }
}
