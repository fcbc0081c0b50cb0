pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Ui

PopupFrame {
    id: frame

    required property ColorHistory history

    popup: history.detail
    title: "Bet Details"
    panelWidth: 620
    panelHeight: 700

    Column {
        objectName: "details"
        spacing: 6

        Repeater {
            model: frame.history.details

            Plate {
                id: row

                required property string name
                required property string value

                width: 556
                height: 52
                radius: 12
                border.color: Theme.hairline

                Label { x: 20; height: parent.height; text: row.name; size: 20; color: Theme.muted }
                Label { x: 220; width: 316; height: parent.height; horizontalAlignment: Text.AlignRight; text: row.value; size: 22; heavy: true }
            }
        }
    }
}
