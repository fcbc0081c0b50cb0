pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Aviator
import Vantorell.Ui

// Everyone's bets and the player's own, on two tabs.
Plate {
    id: lists

    required property AviatorHistory history

    component Heading: Label { y: 80; height: 28; size: Theme.captionSize; color: Theme.muted; horizontalAlignment: Text.AlignRight }
    component Figure: Label { height: 46; width: 70; size: Theme.captionSize; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11; horizontalAlignment: Text.AlignRight }

    radius: 20

    Tabs {
        objectName: "lists"
        x: 10
        y: 10
        width: lists.width - 20
        titles: ["All Bets", "My Bets"]
        current: lists.history.showsMine ? 1 : 0
        onPicked: index => lists.history.ShowMine(index === 1)
    }
    Heading { objectName: "bet-count"; x: 18; text: lists.history.showsMine ? "Player" : `Bets: ${lists.history.all_history.count}` }
    Heading { x: 170; width: 70; text: "Bet ₹" }
    Heading { x: 246; width: 70; text: "Won ₹" }
    RowList {
        objectName: "bets"
        anchors { fill: parent; margins: 10; topMargin: 112 }
        spacing: 5
        emptyText: "No bets yet"
        model: lists.history.showsMine ? lists.history.my_history : lists.history.all_history

        delegate: Rectangle {
            id: row

            required property string name
            required property string amount
            required property string winning_amount
            required property bool won
            required property var avatar
            required property int coin

            width: ListView.view.width
            height: 46
            radius: 12
            color: won ? "#0B3F3A" : Theme.dusk

            Avatar { x: 6; y: 6; width: 34; image: row.avatar }
            Label { x: 48; width: 96; height: 46; text: row.name; size: Theme.captionSize }
            Picture { x: 144; y: 11; width: 24; height: 24; mipmap: true; art: `ui/coin-${row.coin}` }
            Figure { x: 168; width: 62; text: row.amount }
            Figure { x: 236; text: row.winning_amount; heavy: true; color: row.won ? Theme.hint : Theme.faint }
        }
    }
}
