pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Ui

// The room with its last five results, and the round with its clock.
Item {
    id: ticket

    required property CPV_Socket_Manager controller

    width: 680
    height: 140

    Picture { anchors.centerIn: parent; art: "color_rooms/ticket" }
    Label { objectName: "room-name"; x: 28; y: 16; text: ticket.controller.gametimetext; size: 24; heavy: true; color: Theme.gold }
    Label { x: 180; y: 22; width: 136; horizontalAlignment: Text.AlignRight; text: "Last results"; size: Theme.captionSize }
    Row {
        objectName: "last-five"
        x: 28
        y: 64
        spacing: 7

        Repeater {
            model: ticket.controller.history.lastFive

            NumberBall { required property string label; width: 52; number: label }
        }
    }

    Label {
        objectName: "phase"
        x: 364
        y: 12
        width: 292
        horizontalAlignment: Text.AlignHCenter
        text: ticket.controller.phase
    }
    Row {
        objectName: "timer"
        x: 392
        y: 40
        spacing: 6

        Repeater {
            model: 5

            Rectangle {
                id: cell

                required property int index

                width: index === 2 ? 20 : 48
                height: 62
                radius: 10
                color: index === 2 ? "transparent" : Theme.well

                Label { anchors.centerIn: parent; text: ticket.controller.timertext[cell.index] ?? ""; size: Theme.timerSize; heavy: true; color: Theme.gold }
            }
        }
    }
    Label {
        objectName: "period"
        x: 364
        y: 108
        width: 292
        horizontalAlignment: Text.AlignHCenter
        visible: ticket.controller.gameID !== ""
        text: `Period ${ticket.controller.gameID}`
        heavy: true
    }
}
