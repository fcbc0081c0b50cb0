import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The seconds left (named "timer") in a ring that runs out with them.
Item {
    id: dial

    required property RoundTimer timer

    width: 98
    height: 98

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.night }
    Ring { anchors.fill: parent; value: dial.timer.share; color: value <= 0.25 ? Theme.red : Theme.gold }
    Label {
        objectName: "timer"
        anchors { fill: parent; margins: 12 }
        horizontalAlignment: Text.AlignHCenter
        text: dial.timer.text
        size: Theme.timerSize
        fontSizeMode: Text.Fit
        heavy: true
    }
}
