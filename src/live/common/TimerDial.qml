import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The betting clock (named "timer") with a word on the state of the round. The coins gather on it.
RoundDial {
    id: dial

    required property LiveTable table
    property bool captioned: true

    objectName: "gather"
    timer: table.timer

    Label {
        objectName: "phase"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 }
        visible: dial.captioned
        text: dial.timer.Phase(dial.table.running, dial.timer.text)
        size: 20
        heavy: true
        color: dial.table.running ? Theme.gold : Theme.muted
    }
}
