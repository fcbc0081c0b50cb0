pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui
import "../panels"

PopupFrame {
    id: frame

    required property PayoutForm form

    popup: form.popup
    title: "Bank Details"
    panelWidth: 1000
    panelHeight: 580

    TabbedPages {
        titles: ["Bank Account", "Crypto"]
        onPicked: index => current = index

        Component {
            PictureForm {
                slot: frame.form.passbook_img
                prompt: "First page of your passbook"
                action: "Save Bank Details"
                onSubmitted: frame.form.OnUpdateBankDetails()

                FormField {
                    objectName: "bank-name"
                    icon: "bank-fill"
                    placeholder: "Bank name"
                    value: frame.form.bank_name
                    onEdited: text => frame.form.bank_name = text
                    onAccepted: frame.form.OnUpdateBankDetails()
                }
                FormField {
                    objectName: "account-number"
                    icon: "hash-bold"
                    placeholder: "Account number"
                    digitsOnly: true
                    value: frame.form.account_number
                    onEdited: text => frame.form.account_number = text
                    onAccepted: frame.form.OnUpdateBankDetails()
                }
                FormField {
                    objectName: "holder"
                    icon: "user-fill"
                    placeholder: "Account holder"
                    value: frame.form.account_holder_name
                    onEdited: text => frame.form.account_holder_name = text
                    onAccepted: frame.form.OnUpdateBankDetails()
                }
                FormField {
                    objectName: "ifsc"
                    icon: "key-fill"
                    placeholder: "IFSC code"
                    value: frame.form.ifscCode
                    onEdited: text => frame.form.ifscCode = text
                    onAccepted: frame.form.OnUpdateBankDetails()
                }
            }
        }
        Component {
            PictureForm {
                slot: frame.form.crypto_img
                prompt: "QR code of your address"
                action: "Save Crypto Details"
                onSubmitted: frame.form.OnUpdateCryptoDetails()

                FormField {
                    objectName: "address"
                    icon: "currency-btc-bold"
                    placeholder: "Crypto address"
                    value: frame.form.crypto_address
                    onEdited: text => frame.form.crypto_address = text
                    onAccepted: frame.form.OnUpdateCryptoDetails()
                }
                FormField {
                    objectName: "wallet-type"
                    icon: "wallet-fill"
                    placeholder: "Wallet type"
                    value: frame.form.crypto_wallet_type
                    onEdited: text => frame.form.crypto_wallet_type = text
                    onAccepted: frame.form.OnUpdateCryptoDetails()
                }
                Note { text: "Crypto withdrawals are paid to this address. Check every character: a transfer cannot be taken back." }
            }
        }
    }
}
