pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet
import "../account/panels"

Item {
    id: page

    required property WithdrawManager manager

    signal payoutDetails

    component Balance: Plate {
        id: balance

        property string name
        property string rupees

        width: 245
        height: 80
        color: Theme.well

        Label { x: 18; y: 12; text: balance.name; size: Theme.captionSize; color: Theme.muted }
        Caption { x: 18; y: 34; width: balance.width - 36; text: `₹${balance.rupees}`; size: Theme.walletSize; fontSizeMode: Text.HorizontalFit }
    }

    Row {
        spacing: 12

        Balance { objectName: "total"; name: "Total Balance"; rupees: page.manager.player.storedWallet }
        Balance { name: "Winnings"; rupees: page.manager.winning_wallet }
        Balance { name: "Bonus"; rupees: page.manager.bonus }
        Balance { name: "Unutilized"; rupees: page.manager.unutilized_wallet }
    }
    Column {
        y: 100
        width: 320
        spacing: 12

        Caption { text: "Pay out to" }
        Tabs {
            objectName: "route"
            width: parent.width
            titles: ["Bank", "Crypto"]
            current: page.manager.setOption
            onPicked: index => page.manager.SetWithdrawlOption(index)
        }
        Note { size: Theme.bodySize; text: `The money goes to the ${page.manager.setOption ? "crypto address" : "bank account"} that is saved in your profile.` }
    }
    Button { objectName: "payout-details"; anchors.bottom: parent.bottom; width: 320; text: "Bank Details"; icon: "bank-fill"; onTapped: page.payoutDetails() }

    Caption { x: cards.x; y: 100; text: "Tap an amount to withdraw it" }
    GridView {
        id: cards

        x: 344
        y: 134
        width: 684
        height: 208
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: 228
        cellHeight: 104
        enabled: !page.manager.sending
        opacity: page.manager.sending ? 0.5 : 1
        model: page.manager.cards

        delegate: Tappable {
            id: card

            required property int index
            required property string amount

            objectName: `redeem-${amount}`
            width: 216
            height: 92
            scale: pressed ? 0.97 : 1
            onTapped: page.manager.ApplyWithdraw(index)

            Picture { art: "wallet/redeem" }
            Caption { x: 84; width: 120; height: card.height; text: `₹${card.amount}`; size: 30; fontSizeMode: Text.HorizontalFit }
        }
    }
    Label {
        anchors.centerIn: cards
        visible: cards.count === 0
        text: page.manager.loading ? "Loading…" : "There are no fixed amounts at the moment"
        size: 20
        color: Theme.muted
    }
    AmountEntry {
        anchors { left: cards.left; right: parent.right; bottom: parent.bottom }
        enabled: !page.manager.sending
        value: page.manager.custominput
        action: "Withdraw"
        onEdited: text => page.manager.custominput = text
        onSubmitted: page.manager.ApplyCustomWithdraw()
    }
}
