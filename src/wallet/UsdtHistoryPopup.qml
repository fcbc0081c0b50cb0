pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet

PopupFrame {
    id: frame

    required property USDTManual report

    popup: report.historypanel
    title: "Purchase History"
    panelWidth: 1000
    panelHeight: 620

    RecordList {
        table: frame.report.history
        titles: ["No.", "Reference", "Amount (₹)", "Date", "Status"]
        weights: [1, 5, 2.4, 3.8, 2.2]
        tinted: 4
        emptyText: "You have not added any cash yet"
        emptyIcon: "wallet-fill"
    }
}
