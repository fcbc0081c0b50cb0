import QtQuick

Tappable {
    id: box

    property bool checked
    property alias text: label.text

    signal toggled(bool on)

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: Theme.touchSize
    activeFocusOnTab: true
    onTapped: toggled(!checked)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 8
        color: box.checked ? Theme.gold : Theme.well
        border { width: 2; color: box.activeFocus ? Theme.hint : Theme.gold }

        Icon { anchors.centerIn: parent; visible: box.checked; name: "check-bold"; size: 22; color: Theme.ink }
    }
    Label { id: label; x: 44; anchors.verticalCenter: parent.verticalCenter; color: Theme.muted }
}
