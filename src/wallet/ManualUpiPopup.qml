pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

PopupFrame {
    id: frame

    required property ManualUpi report

    popup: report.popup
    title: "Manual UPI"
    panelWidth: 1000
    panelHeight: 620

    ReportForm {
        report: frame.report
        codeSize: 340
        due: `Please Pay ₹${frame.report.amount}`
        reference: "UTR (payment reference)"

        Note { horizontalAlignment: Text.AlignHCenter; text: "Pay with any UPI app. Your wallet is credited once our team has checked the payment." }
    }
}
