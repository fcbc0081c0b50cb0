import QtQuick

// A labelled switch.
Tappable {
    id: toggle

    property bool checked
    property string icon
    property alias text: label.text

    signal toggled(bool on)

    implicitWidth: 360
    implicitHeight: Theme.touchSize
    activeFocusOnTab: true
    onTapped: toggled(!checked)

    Icon { anchors.verticalCenter: parent.verticalCenter; name: toggle.icon; size: 32 }
    Label { id: label; x: toggle.icon ? 48 : 0; anchors.verticalCenter: parent.verticalCenter; size: Theme.buttonSize }
    Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 76
        height: 40
        radius: 20
        color: toggle.checked ? Theme.valid : Theme.well
        border { width: toggle.activeFocus ? 2 : 1; color: toggle.checked || toggle.activeFocus ? Theme.hint : Theme.edge }

        Rectangle {
            x: toggle.checked ? 40 : 4
            y: 4
            width: 32
            height: 32
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: toggle.checked ? Theme.paleGold : Theme.muted }
                GradientStop { position: 1; color: toggle.checked ? Theme.deepGold : "#6E6590" }
            }
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
