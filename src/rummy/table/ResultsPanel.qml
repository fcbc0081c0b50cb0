pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Rummy
import Vantorell.Ui
import "../hand"

// Everybody's cards and score at the end of a game. The header stays within reach above it.
Lazy {
    id: results

    required property RummyTable table
    readonly property var columns: [["Player", 24], ["Result", 184], ["Cards", 296], ["Score", 912], ["Won", 992], ["Total", 1104]]

    x: 0
    y: 84
    width: 1280
    height: 636
    active: table.resultsShown

    sourceComponent: Item {
        objectName: "results"

        Rectangle { anchors { fill: parent; topMargin: -84 } color: "#9005020F" }
        MouseArea { anchors.fill: parent }
        Panel {
            anchors.centerIn: parent
            width: 1232
            height: 198 + list.height

            Title { x: 36; y: 22; text: "Results"; size: 34 }
            Label { x: 1060; y: 30; text: "Wild card"; color: Theme.muted }
            RummyCard { x: 1120; y: -30; scale: 0.42; face: results.table.jokertoshow; badged: true }
            Repeater {
                model: results.columns

                Label {
                    required property var modelData

                    x: 24 + modelData[1]
                    y: 76
                    text: modelData[0]
                    size: Theme.captionSize
                    color: Theme.gold
                }
            }
            ListView {
                id: list

                x: 24
                y: 104
                width: 1184
                height: Math.min(count, 6) * 70
                clip: true
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                model: results.table.results

                delegate: Plate {
                    id: row

                    required property int index
                    required property string name
                    required property string result
                    required property bool won
                    required property string score
                    required property string win
                    required property string total
                    required property var faces
                    required property var wilds

                    objectName: `result-${index}`
                    width: list.width
                    height: 66
                    radius: 12
                    color: won ? "#3A2A52" : Theme.plate
                    border.color: won ? Theme.gold : Theme.hairline

                    Label { x: 24; width: 152; height: 66; text: row.name; size: 20 }
                    Label { x: 184; height: 66; text: row.result; size: 20; heavy: true; color: row.won ? Theme.hint : Theme.alert }
                    Repeater {
                        model: row.faces.length

                        RummyCard {
                            required property int index

                            x: 296 + index * 31
                            y: 4
                            scale: 0.4
                            transformOrigin: Item.TopLeft
                            visible: row.faces[index] !== "Empty"
                            face: visible ? row.faces[index] : ""
                            covered: index + 1 < row.faces.length && row.faces[index + 1] !== "Empty"
                            badged: row.wilds[index]
                        }
                    }
                    Label { x: 912; width: 76; height: 66; text: row.score; size: 20 }
                    Label { x: 992; width: 108; height: 66; text: row.win; size: 20; heavy: true; color: row.won ? Theme.gold : Theme.text }
                    Label { x: 1104; width: 72; height: 66; text: row.total; size: 20 }
                }
            }
            Label {
                objectName: "countdown"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 38 }
                text: results.table.countdownText
                size: Theme.walletSize
                heavy: true
                color: Theme.gold
            }
            Button {
                objectName: "leave-table"
                anchors { right: parent.right; bottom: parent.bottom; margins: 22 }
                visible: results.table.closed
                text: "Leave Table"
                kind: "gold"
                onTapped: results.table.leave()
            }
        }
    }
}
