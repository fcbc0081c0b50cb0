import QtQuick
import Vantorell.Ui

// The top edge of a game: the way back (named "leave"), the title and, on the right, the children.
Item {
    id: header

    property string title
    property string subtitle
    property int titleWidth: 270
    default property alias buttons: tools.data

    signal leave

    width: parent.width
    height: 84

    Button { objectName: "leave"; x: 16; y: 10; icon: "caret-left-bold"; onTapped: header.leave() }
    Title { x: 94; y: header.subtitle ? 12 : 24; width: header.titleWidth; text: header.title }
    Label { x: 95; y: 46; width: header.titleWidth; text: header.subtitle; size: Theme.captionSize; color: Theme.muted }
    Row {
        id: tools

        anchors { right: parent.right; rightMargin: 16 }
        y: 10
        spacing: 8
    }
}
