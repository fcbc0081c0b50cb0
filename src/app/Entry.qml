pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Core
import Vantorell.Ui

Item {
    id: scene

    required property LoadingManager controller
    readonly property GroupDownload download: controller.download

    anchors.fill: parent

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; asynchronous: true; art: "ui/crest" }
    ProgressBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 548
        value: scene.download.shown ? scene.download.progress : scene.controller.slider
    }
    Label {
        objectName: "progress"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 584
        text: scene.download.label
        size: 20
        color: Theme.muted
    }
    Lazy {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 626
        active: scene.controller.stalled
        sourceComponent: Button {
            objectName: "retry"
            text: "Try again"
            icon: "arrows-clockwise-bold"
            kind: "gold"
            onTapped: scene.controller.CheckAndDownload()
        }
    }
}
