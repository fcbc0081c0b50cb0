pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

PopupFrame {
    id: frame

    required property WinsHistory history
    // By code, as WinToken takes them, each with a `name` as well.
    required property var looks

    popup: history
    title: "Recent Rounds"
    panelWidth: 720
    panelHeight: 272 + history.shares.count * 56

    Column {
        spacing: 8

        Plate {
            width: parent.width
            height: 140
            color: Theme.well

            Grid {
                anchors.centerIn: parent
                columns: 10
                spacing: 12

                Repeater { model: frame.history.strip.wins; WinToken { looks: frame.looks; size: 50 } }
            }
        }
        Item { width: 1; height: 1 }
        Repeater {
            model: frame.history.shares

            Row {
                id: share

                required property string code
                required property int count
                required property real percent
                required property string label

                objectName: `share-${code}`
                height: 48
                spacing: 12

                Label { width: 110; height: 48; text: frame.looks[share.code].name; size: Theme.buttonSize; heavy: true }
                Label { width: 80; height: 48; text: `${share.count} won`; color: Theme.muted }
                Plate {
                    y: 13
                    width: 350
                    height: 22
                    color: Theme.well

                    Rectangle { x: 3; y: 3; width: 3.44 * share.percent; height: 16; radius: 8; color: frame.looks[share.code].color }
                }
                Label { width: 80; height: 48; horizontalAlignment: Text.AlignRight; text: share.label; size: Theme.buttonSize; heavy: true; color: Theme.gold }
            }
        }
    }
}
