import QtQuick
import Vantorell.CardRoom
import Vantorell.Ui

// Another player's place, taken or not, with the timer of their turn.
Item {
    id: view

    required property TableSeat place
    property int seconds
    required property int turnTime
    property string packedText
    property alias ringColor: dial.ringColor
    property bool dialOnRight: false
    property bool dialShown: true
    // A table may keep it quiet while everyone waits for the next game alike.
    property bool waitingShown: view.place.occupied && view.place.waiting

    width: 112
    height: 112

    Picture { x: -16; y: -36; visible: view.place.timerShown; art: "ui/halo" }
    Seat {
        opacity: view.place.occupied ? 1 : 0.7
        image: view.place.picture
        name: view.place.occupied ? view.place.name : "Empty"
        detail: !view.place.occupied ? "" : view.place.packed ? view.packedText : `₹${view.place.wallet}`
        detailColor: view.place.packed ? Theme.alert : Theme.gold
        dimmed: view.place.packed
    }
    TableTag { anchors.horizontalCenter: parent.horizontalCenter; y: 114; visible: view.waitingShown; text: "Waiting" }
    TurnDial { id: dial; x: view.dialOnRight ? 98 : -34; y: 10; width: 48; visible: view.place.timerShown && view.dialShown; seconds: view.seconds; total: view.turnTime }
}
