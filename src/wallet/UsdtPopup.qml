pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet

PopupFrame {
    id: frame

    required property USDTManual report

    popup: report.popup
    title: "USDT"
    panelWidth: 1000
    panelHeight: 620

    ReportForm {
        report: frame.report
        codeSize: 261
        due: frame.report.amountText ? `${frame.report.amountText} USDT` : "The dollar rate is not available"
        reference: "Transaction reference"

        AddressLine { width: parent.width; address: frame.report.address; onCopy: frame.report.CopyToClipboard() }
        Button { objectName: "purchases"; width: parent.width; text: "Purchase History"; icon: "clock-counter-clockwise-bold"; onTapped: frame.report.purchaehistorybutton() }
    }
}
