import QtQuick
import Vantorell.Engine
import Vantorell.Core
import Vantorell.Ui

Window {
    id: window

    required property Stage stage
    required property GuiController gui
    required property Toast toast

    width: 1280
    height: 720
    title: "Vantorell"
    color: Theme.night

    // An upright scene stands upright only in a window taller than wide; in a landscape window it lays itself out
    // across the stage.
    readonly property bool upright: stage.portrait && height > width

    Binding {
        target: Theme
        property: "pixelScale"
        value: stageFrame.scale * Screen.devicePixelRatio
    }

    // The room fills any window; scenes are laid out at one size and scaled into it.
    Picture {
        anchors.centerIn: parent
        width: window.upright ? window.height : window.width
        height: window.upright ? window.width : window.height
        rotation: window.upright ? 90 : 0
        fillMode: Image.PreserveAspectCrop
        pixelScale: Math.max(width / 1280, height / 720) * Screen.devicePixelRatio
        // Decoded while the window comes up, whose own colour stands in for a frame or two.
        asynchronous: true
        art: "ui/room"
    }
    Item {
        id: stageFrame

        anchors.centerIn: parent
        width: window.upright ? 720 : 1280
        height: window.upright ? 1280 : 720
        scale: Math.min(window.width / width, window.height / height)

        Item { objectName: "sceneHolder"; anchors.fill: parent }
        WindowHost { anchors.fill: parent; gui: window.gui }
        ToastView {
            objectName: "toast"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            anchors.bottomMargin: window.stage.toastClearance
            toast: window.toast
        }
    }
}
