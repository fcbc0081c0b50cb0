import QtQuick

// What every control stands on: a tap, or Enter or Space while it has the keyboard.
Item {
    id: control

    readonly property bool pressed: area.pressed && area.containsMouse

    signal tapped

    Keys.onReturnPressed: control.tapped()
    Keys.onEnterPressed: control.tapped()
    Keys.onSpacePressed: control.tapped()

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: control.tapped()
    }
}
