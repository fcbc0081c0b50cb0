pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.CardRoom
import Vantorell.Ui

// A game's tables beside its emblem. The rows' buttons are named "play-0", "play-1", ...; children go above the list,
// and `cover` takes the list's place while `listed` is false.
Item {
    id: scene

    required property TableList tables
    property string title
    property string art
    property string blurb
    property bool listed: true
    property bool playable: true
    default property alias tools: toolRow.data
    property alias cover: coverArea.data

    readonly property real column: (list.width - 200) / tables.headings.length

    anchors.fill: parent

    SceneHeader {
        title: scene.title
        subtitle: "Choose a table"
        onLeave: scene.tables.LoadHomeScene()

        PlayerBadge { y: -4; player: scene.tables.player }
    }
    Picture { x: 16; y: 104; art: scene.art }
    Label { x: 44; y: 540; width: 284; height: 130; text: scene.blurb; size: 20; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
    Panel {
        x: 372
        y: 108
        width: 884
        height: 584

        Row { id: toolRow; x: 28; y: 24; spacing: 16 }
        Row {
            id: headingRow

            x: 52
            y: toolRow.children.length > 0 ? toolRow.y + toolRow.height + 12 : 24
            visible: scene.listed

            Repeater {
                model: scene.tables.headings

                Label {
                    required property string modelData

                    width: scene.column
                    height: 36
                    text: modelData
                    heavy: true
                    color: Theme.gold
                }
            }
        }
        RowList {
            id: list

            anchors { fill: parent; margins: 28; topMargin: headingRow.y + 42 }
            visible: scene.listed
            model: scene.tables.rows
            emptyIcon: "cards-fill"
            emptyText: scene.tables.loading ? "Loading…" : "No tables are open"

            delegate: Plate {
                id: row

                required property int index
                required property var cells

                objectName: `table-${index}`
                width: list.width - 8
                height: 76
                border.color: Theme.hairline

                Row {
                    x: 24

                    Repeater {
                        model: scene.tables.headings.length

                        Label {
                            required property int index

                            width: scene.column
                            height: row.height
                            text: row.cells[index] ?? ""
                            size: Theme.buttonSize
                            heavy: true
                        }
                    }
                }
                Button {
                    objectName: `play-${row.index}`
                    x: row.width - width - 8
                    y: 7
                    width: 150
                    text: "Play"
                    kind: "gold"
                    enabled: scene.playable
                    onTapped: scene.tables.Play(row.index)
                }
            }
        }
        Item { id: coverArea; anchors { fill: parent; margins: 28; topMargin: toolRow.y + toolRow.height + 12 } visible: !scene.listed }
    }
}
