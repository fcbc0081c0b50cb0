import QtQuick

Tappable {
    id: link

    property alias text: label.text
    property alias size: label.size

    implicitWidth: label.implicitWidth
    implicitHeight: Theme.touchSize
    activeFocusOnTab: true

    Label {
        id: label

        anchors.centerIn: parent
        color: link.pressed ? Theme.paleGold : Theme.gold
        font.underline: link.activeFocus
    }
}
