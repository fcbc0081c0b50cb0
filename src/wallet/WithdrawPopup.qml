pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

PopupFrame {
    id: frame

    required property WithdrawManager manager

    signal payoutDetails

    popup: manager.popup
    title: "Withdraw"
    panelWidth: 1080
    panelHeight: 620

    TabbedPages {
        // The cards' arrival turns back to the first page.
        enabled: !frame.manager.loading
        titles: ["Withdraw", "Withdrawal Log"]
        current: frame.manager.showsLog ? 1 : 0
        onPicked: index => index === 0 ? frame.manager.ShowWithdraw() : frame.manager.ShowTransactions()

        Component { WithdrawPage { manager: frame.manager; onPayoutDetails: frame.payoutDetails() } }
        Component {
            RecordList {
                table: frame.manager.log
                titles: ["No.", "Amount (₹)", "Status", "Date"]
                weights: [0.6, 1, 1, 0.6]
                tinted: 2
                emptyText: "You have made no withdrawals yet"
                emptyIcon: "bank-fill"
            }
        }
    }
}
