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
    ScrollMark { view: list }
}
