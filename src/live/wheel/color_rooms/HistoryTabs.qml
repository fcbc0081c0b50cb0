pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Ui

// The room's rounds, or the player's bets (named "row-<index>"), which open their detail.
Plate {
    id: view

    required property ColorHistory history

    readonly property bool rounds: history.gamehistorybool
    readonly property var headings: rounds ? ["Period", "Number", "Size", "Colour"] : ["Period", "Selected", "Colour", "Size", "Result"]
    readonly property real column: (width - 24) / headings.length
    readonly property var colours: ({ green: Theme.green, red: Theme.red, violet: Theme.violet, blue: Theme.blue })

    component Cell: Label { width: view.column; height: parent.height; horizontalAlignment: Text.AlignHCenter; size: 20 }

    radius: 20

    Tabs {
        objectName: "history"
        x: 12
        y: 12
        width: view.width - 24
        titles: ["Game History", "My History"]
        current: view.rounds ? 0 : 1
        onPicked: index => index === 0 ? view.history.clickedgamehistory() : view.history.clickedmyhistory()
    }
    Row {
        x: 12
        y: 80
        height: 34

        Repeater { model: view.headings; Label { required property string modelData; width: view.column; height: 34; horizontalAlignment: Text.AlignHCenter; text: modelData; color: Theme.muted } }
    }
    RowList {
        objectName: "rows"
        anchors { fill: parent; margins: 12; topMargin: 116 }
        spacing: 4
        emptyText: view.rounds ? "No rounds yet" : "No bets yet"
        model: view.history.rows

        delegate: Tappable {
            id: row

            required property int index
            required property string round
            required property string label
            required property string size
            required property list<string> marker
            required property bool won
            required property string status
            required property string amount

            objectName: `row-${index}`
            width: ListView.view.width
            height: view.rounds ? 44 : 64
            enabled: !view.rounds
            onTapped: view.history.DetailHistory(index)

            Rectangle { anchors.fill: parent; radius: 12; color: row.pressed ? "#3A2170" : Theme.dusk }
            Cell { text: row.round }
            Cell { x: view.column; text: row.label; size: view.rounds ? 28 : 22; heavy: true }
            Cell { x: view.column * (view.rounds ? 2 : 3); text: row.size }
            Row {
                x: view.column * (view.rounds ? 3.5 : 2.5) - width / 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Repeater {
                    model: row.marker.length

                    Rectangle { required property int index; width: 22; height: 22; radius: 11; color: view.colours[row.marker[index]] ?? "transparent"; border.color: "#66FFFFFF" }
                }
            }
            Cell { x: view.column * 4; y: 8; height: 20; text: row.status; size: Theme.badgeSize; color: row.won ? Theme.hint : Theme.alert }
            Cell { x: view.column * 4; y: 28; height: 28; text: row.amount; fontSizeMode: Text.HorizontalFit; heavy: true; color: row.won ? Theme.hint : Theme.alert }
        }
    }
}
