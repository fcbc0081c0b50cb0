pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Core

// Shows the windows of a GuiController, the newest on top.
Item {
    id: host

    required property GuiController gui

    Repeater {
        model: host.gui.windows

        Loader {
            id: slot

            required property PopUpsController window

            anchors.fill: parent
            opacity: window.fader.alpha
            Component.onCompleted: setSource(window.view, { controller: window })

            MouseArea { anchors.fill: parent; z: 1; visible: !slot.window.controlsActive }
        }
    }
}
