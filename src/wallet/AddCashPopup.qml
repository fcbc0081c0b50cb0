pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

PopupFrame {
    id: frame

    required property PaymentManager payment

    signal crypto

    popup: payment.popup
    title: "Add Cash"
    panelWidth: 1080
    panelHeight: 620

    TabbedPages {
        // The plans' arrival resets the screen, and would undo whatever was done before it.
        enabled: !frame.payment.loading
        titles: ["Add Cash", "Recent Transactions"]
        current: frame.payment.showsTransactions ? 1 : 0
        onPicked: index => index === 0 ? frame.payment.ClickAddCashButton() : frame.payment.ClickPurchaseTransactionsButton()

        Component {
            Item {
                PlanGrid { id: plans; width: 684; height: 332; payment: frame.payment }
                AmountEntry {
                    anchors.bottom: parent.bottom
                    width: plans.width - 12
                    value: frame.payment.custom
                    action: "Continue"
                    onEdited: text => frame.payment.custom = text
                    onSubmitted: frame.payment.CustomPayment()
                }
                OrderSummary { anchors.right: parent.right; width: 320; height: plans.height - 12; payment: frame.payment }
                Button {
                    objectName: "open-crypto"
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 320
                    text: "Pay with Crypto"
                    icon: "currency-btc-bold"
                    onTapped: frame.crypto()
                }
            }
        }
        Component {
            RecordList {
                table: frame.payment.transactions
                titles: ["Order", "Amount (₹)", "Date", "Status"]
                weights: [1, 1, 1, 0.7]
                tinted: 3
                emptyText: "You have not added any cash yet"
                emptyIcon: "wallet-fill"
            }
        }
    }
}
