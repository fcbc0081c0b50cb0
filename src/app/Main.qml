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

    // The room fills any window; scenes are laid out at one size and scaled into it.
    Picture {
        anchors.centerIn: parent
        width: window.stage.portrait ? window.height : window.width
        height: window.stage.portrait ? window.width : window.height
        rotation: window.stage.portrait ? 90 : 0
        fillMode: Image.PreserveAspectCrop
        // Decoded while the window comes up, whose own colour stands in for a frame or two.
        asynchronous: true
        art: "ui/room"
    }
    Item {
        anchors.centerIn: parent
        width: window.stage.portrait ? 720 : 1280
        height: window.stage.portrait ? 1280 : 720
        scale: Math.min(window.width / width, window.height / height)

        Item { objectName: "sceneHolder"; anchors.fill: parent }
        WindowHost { anchors.fill: parent; gui: window.gui }
        ToastView {
            objectName: "toast"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            // Below the buttons of the forms, and above a game's controls: the crash game's stake panels stand taller.
            anchors.bottomMargin: {
                switch (window.stage.current) {
                case "HomePage":
                case "LoginRegister":
                    return 10
                case "Aviator":
                    return 262
                default:
                    return 112
                }
            }
            toast: window.toast
        }
    }
}
