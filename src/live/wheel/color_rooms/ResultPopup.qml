pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Ui

PopupFrame {
    id: frame

    required property ColorResult result

    component Line: Label { width: parent.width; horizontalAlignment: Text.AlignHCenter }
    component Badge: NinePatch {
        id: badge

        property string name

        y: 88
        width: 140
        height: 64
        visible: name !== ""
        art: name ? `color_rooms/bar-${name.toLowerCase()}` : ""
        margin: 8

        Label { anchors { centerIn: parent; verticalCenterOffset: -2 } text: badge.name; size: 24; heavy: true }
    }

    popup: result
    title: result.won ? "Congratulations" : "Better Luck"
    panelWidth: 600
    panelHeight: 560

    Item {
        objectName: "result"

        Picture { x: 128; y: -20; width: 280; height: 280; visible: frame.result.won; art: "ui/burst" }
        Badge { x: 12; name: frame.result.colour }
        NumberBall { x: 193; y: 45; width: 150; number: frame.result.number }
        Badge { x: 384; name: frame.result.smallbig }
        Line {
            y: 244
            text: frame.result.won ? `₹${frame.result.winAmount}` : "No win this time"
            size: frame.result.won ? 68 : 44
            height: 84
            fontSizeMode: Text.HorizontalFit
            heavy: true
            color: frame.result.won ? Theme.gold : Theme.text
        }
        Line { y: 344; text: frame.result.period; size: 22 }
        Line { y: 396; text: frame.result.autoclose; color: Theme.muted }
    }
}
