pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Rummy
import Vantorell.Ui

// Each player's running total after every round of a pool or of a series of deals.
PopupFrame {
    id: frame

    required property RummyTable table
    readonly property int players: table.pointsPlayers.length
    readonly property real column: (panelWidth - 72) / (players + 1)

    component Cells: Row {
        id: line

        property var texts: []
        property real cellWidth
        property color ink: Theme.text

        Repeater {
            model: line.texts.length

            Label {
                required property int index

                width: line.cellWidth
                height: 56
                horizontalAlignment: Text.AlignHCenter
                text: line.texts[index] ?? ""
                color: line.ink
            }
        }
    }

    popup: table.pointsPanel
    title: "Points"
    panelWidth: players > 2 ? 1100 : 760

    Item {
        Cells { texts: ["Round", ...frame.table.pointsPlayers]; cellWidth: frame.column; ink: Theme.gold }
        RowList {
            id: list

            objectName: "rounds"
            anchors { fill: parent; topMargin: 60 }
            model: frame.table.pointsRows

            delegate: Plate {
                id: row

                required property var cells

                width: list.width - 8
                height: 56
                border.color: Theme.hairline

                Cells { texts: row.cells; cellWidth: frame.column }
            }
        }
    }
}
