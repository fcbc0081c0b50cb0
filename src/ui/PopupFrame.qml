pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Core
import Vantorell.Ui

// A titled popup over the dimmed scene. Its one child is made when it opens and fills it, so a closed popup costs
// nothing. The close button is named "close".
Lazy {
    id: frame

    required property PopupMotion popup
    property string title
    property int panelWidth: 720
    property int panelHeight: 520
    property bool closable: true
    default property Component content

    anchors.fill: parent
    z: 100
    active: popup.shown

    sourceComponent: FocusScope {
        Component.onCompleted: forceActiveFocus()
        Keys.onEscapePressed: if (frame.closable) frame.popup.ClosePanel()

        Shade { objectName: "Blackin"; visible: frame.popup.open }
        Panel {
            anchors.centerIn: parent
            width: frame.panelWidth
            height: frame.panelHeight
            scale: frame.popup.scale

            MouseArea { anchors.fill: parent; z: 1; visible: !frame.popup.open }

            Title { x: 88; y: 18; width: parent.width - 176; text: frame.title; size: 34; centred: true }
            Rule { x: 32; y: 76; width: parent.width - 64 }
            Lazy {
                anchors { fill: parent; margins: 32; topMargin: 96; bottomMargin: 28 }
                focus: true
                sourceComponent: frame.content
            }
            Button {
                objectName: "close"
                anchors { right: parent.right; top: parent.top; margins: 10 }
                visible: frame.closable
                icon: "x-bold"
                onTapped: frame.popup.ClosePanel()
            }
        }
    }
}
