pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet

PopupFrame {
    id: frame

    required property StatementManager manager

    popup: manager.popup
    title: "Statement"
    panelWidth: 1080
    panelHeight: 620

    RecordList {
        listName: "statement-list"
        table: frame.manager.list
        titles: ["No.", "Source", "Reference", "Balance (₹)", "Change (₹)", "Date"]
        weights: [1.3, 4, 2.4, 2.5, 2.5, 1.9]
        tinted: 4
        emptyText: "No statements available"
    }
}
