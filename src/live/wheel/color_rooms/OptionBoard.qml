pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Live
import Vantorell.Ui

// The options are named "bet-<code>", and the player's stakes on them "own-<code>".
Plate {
    id: board

    required property CPV_Socket_Manager controller

    component Option: Tappable {
        id: option

        required property string code

        objectName: `bet-${code}`
        scale: pressed ? 0.96 : 1
        onTapped: board.controller.bet(code)

        StakeTag {
            objectName: `own-${option.code}`
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            z: 1
            visible: amount > 0
            amount: board.controller.stakes.labels[option.code] ?? 0
            compact: true
        }
    }
    component Bar: Option {
        id: bar

        property string name

        height: 72

        NinePatch { anchors.fill: parent; art: `color_rooms/bar-${bar.name.toLowerCase()}`; margin: 8 }
        Label { anchors { centerIn: parent; verticalCenterOffset: -3 } text: bar.name; size: 28; heavy: true }
    }

    width: 680
    height: 440
    radius: 20

    Bar { x: 16; y: 14; width: 208; code: "10"; name: "Green" }
    Bar { x: 236; y: 14; width: 208; code: "11"; name: "Violet" }
    Bar { x: 456; y: 14; width: 208; code: "12"; name: "Red" }
    Rectangle { x: 16; y: 102; width: 648; height: 240; radius: 16; color: Theme.well }
    Repeater {
        model: 10

        Option {
            id: number

            required property int index
            readonly property bool drawn: board.controller.winninghighlight === code

            x: 40 + 126 * (index % 5)
            y: 114 + 114 * Math.floor(index / 5)
            z: drawn ? 1 : 0
            width: 96
            height: 96
            code: index
            opacity: board.controller.winninghighlight === "" || drawn ? 1 : 0.35

            Picture { objectName: "drawn"; anchors.centerIn: parent; width: 280; height: 280; visible: number.drawn; art: "ui/burst" }
            NumberBall {
                number: number.code
                scale: number.drawn ? 1.25 : 1
                Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
            }
        }
    }
    Bar { x: 16; y: 354; width: 318; code: "15"; name: "Big" }
    Bar { x: 346; y: 354; width: 318; code: "16"; name: "Small" }

    Rectangle {
        objectName: "last-seconds"
        anchors.fill: parent
        z: 2
        visible: board.controller.lastSeconds
        radius: 20
        color: "#C805020F"

        MouseArea { anchors.fill: parent }
        Panel {
            anchors.centerIn: parent
            width: 240
            height: 280

            Label { anchors.centerIn: parent; text: board.controller.seconds; size: 200; heavy: true; color: Theme.gold }
        }
    }
}
