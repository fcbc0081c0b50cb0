import QtQuick

// Another player at a table: portrait, name and one more line.
Item {
    id: seat

    property alias image: avatar.image
    property string name
    property string detail
    property color detailColor: Theme.gold
    property bool dimmed: false

    width: 112
    height: 112

    Avatar {
        id: avatar

        x: 20

        Rectangle { anchors { fill: parent; margins: 3 } visible: seat.dimmed; radius: width / 2; color: "#900A0620" }
    }
    Plate {
        y: 66
        width: seat.width
        height: lines.height + 7
        radius: 12
        visible: seat.name !== ""

        Column {
            id: lines

            x: 5
            y: 3
            width: parent.width - 10

            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: seat.name; size: Theme.captionSize }
            Label {
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: seat.detail
                size: Theme.captionSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                heavy: true
                color: seat.detailColor
            }
        }
    }
}
