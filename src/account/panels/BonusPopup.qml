pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

PopupFrame {
    id: frame

    required property DailyRewards manager

    popup: manager.popup
    title: "Welcome Bonus"
    panelWidth: 1020
    panelHeight: 460

    Item {
        Note { horizontalAlignment: Text.AlignHCenter; size: 20; text: "Come back every day: a new gift is waiting for you" }
        RowList {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: count > 0 ? Math.min(count * 136 - 8, parent.width) : parent.width
            height: 196
            orientation: ListView.Horizontal
            model: frame.manager.dailyrewardlist
            emptyText: "You have collected every gift"
            emptyIcon: "gift-fill"

            delegate: Item {
                id: day

                required property int index
                required property string coin
                required property bool collected

                objectName: `day-${index}`
                width: 128
                height: 196

                Picture { art: day.collected ? "lobby/day-collected" : "lobby/day" }
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 10; text: `Day ${day.index + 1}`; heavy: true }
                Label {
                    x: 8
                    y: day.collected ? 136 : 146
                    width: 112
                    horizontalAlignment: Text.AlignHCenter
                    text: `₹${day.coin}`
                    size: Theme.walletSize
                    heavy: true
                    color: Theme.gold
                }
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 168; visible: day.collected; text: "Collected"; size: Theme.badgeSize; color: Theme.hint }
            }
        }
        Button {
            objectName: "collect"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 360
            kind: "gold"
            text: "Collect"
            icon: "gift-fill"
            onTapped: frame.manager.Collect()
        }
    }
}
