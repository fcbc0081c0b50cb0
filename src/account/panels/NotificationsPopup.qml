pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

PopupFrame {
    id: frame

    required property NotificationManager manager

    popup: manager.popup
    title: "Notifications"
    panelWidth: 960
    panelHeight: 620

    RecordList {
        table: frame.manager.list
        titles: ["No.", "Message", "Date"]
        weights: [1, 10, 2]
        tappable: true
        emptyText: "You have no notifications"
        emptyIcon: "bell-fill"
        onPicked: row => frame.manager.OpenPicture(row)
    }
}
