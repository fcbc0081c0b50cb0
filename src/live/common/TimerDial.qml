import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The betting clock (named "timer") with a word on the state of the round. The coins gather on it.
Item {
    id: dial

    required property LiveTable table
    property bool captioned: true

    readonly property bool running: table.gamestart && table.timer.share > 0 && !(table.banner.shown && table.banner.closing)

    objectName: "gather"
    width: 98
    height: 98

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.night }
    Ring { anchors.fill: parent; value: dial.table.timer.share; color: value <= 0.25 ? Theme.red : Theme.gold }
    Label {
        objectName: "timer"
        anchors { fill: parent; margins: 12 }
        horizontalAlignment: Text.AlignHCenter
        text: dial.table.timer.text
        size: Theme.timerSize
        fontSizeMode: Text.Fit
        heavy: true
    }
    Label {
        objectName: "phase"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 }
        visible: dial.captioned
        text: dial.running ? "Place your bets" : dial.table.timer.text === "" ? "Next round soon" : "Bets closed"
        size: 20
        heavy: true
        color: dial.running ? Theme.gold : Theme.muted
    }
}
