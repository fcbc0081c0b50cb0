import QtQuick

// A scrolling list that makes rows only for what is visible, and says so when it has none.
ListView {
    id: list

    property string emptyText: "Nothing here yet"
    property string emptyIcon: "receipt-fill"

    clip: true
    spacing: 8
    boundsBehavior: Flickable.StopAtBounds

    Column {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0
        spacing: 12

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: list.emptyIcon; size: 56; opacity: 0.7 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: list.emptyText; size: 20; color: Theme.muted }
    }
    Rectangle {
        parent: list
        x: list.width - width
        y: list.visibleArea.yPosition * (list.height - height) / Math.max(1 - list.visibleArea.heightRatio, 0.001)
        width: 4
        height: Math.max(32, list.visibleArea.heightRatio * list.height)
        radius: 2
        color: Theme.edge
        visible: list.contentHeight > list.height
    }
}
