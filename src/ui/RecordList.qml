pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Core

// A RecordTable under a line of headings. Its rows are named "row-0", "row-1", ...
Item {
    id: view

    required property RecordTable table
    property list<string> titles
    // Each column's share of the width, in any unit.
    property var weights: []
    // The column that takes the row's tint.
    property int tinted: -1
    // The rows open something when they are tapped.
    property bool tappable: false
    property alias listName: list.objectName
    property string emptyText
    property alias emptyIcon: list.emptyIcon

    readonly property int inset: 20
    readonly property real unit: (width - inset - (tappable ? 48 : 8)) / weights.reduce((sum, each) => sum + each, 0)

    signal picked(int row)

    function toTop() { list.positionViewAtBeginning() }

    Row {
        x: view.inset

        Repeater {
            model: view.titles.length

            Label {
                required property int index

                width: view.weights[index] * view.unit
                height: 36
                text: view.titles[index]
                size: Theme.captionSize
                heavy: true
                color: Theme.gold
            }
        }
    }
    RowList {
        id: list

        anchors { fill: parent; topMargin: 40 }
        model: view.table.rows
        emptyText: view.table.loading ? "Loading…" : view.emptyText

        delegate: Tappable {
            id: row

            required property int index
            required property var cells
            required property color tint

            objectName: `row-${index}`
            width: list.width - 8
            height: Math.max(Theme.touchSize, line.height + 16)
            enabled: view.tappable
            onTapped: view.picked(index)

            Plate { anchors.fill: parent; radius: 12; color: row.pressed ? Theme.dusk : Theme.plate; border.color: Theme.hairline }
            Row {
                id: line

                x: view.inset
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: view.titles.length

                    Label {
                        required property int index

                        anchors.verticalCenter: line.verticalCenter
                        width: view.weights[index] * view.unit
                        rightPadding: 12
                        text: row.cells[index]
                        color: index === view.tinted ? row.tint : index === 0 ? Theme.muted : Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
            Icon {
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                name: view.tappable ? "caret-right-bold" : ""
                size: 22
            }
        }
    }
}
