import QtQuick
import Vantorell.CardRoom
import Vantorell.Ui

// What lies on the felt before a player: the cards, how they are played, the latest move and the winner's mark.
ThreeCards {
    id: cards

    property bool gameover

    Picture { anchors.centerIn: parent; z: -1; visible: cards.seat.winner; scale: 0.25 + cards.size * 0.6; art: "ui/burst" }
    TableTag {
        objectName: "badge"
        x: -width / 2
        y: 73 * cards.size - 10
        visible: cards.dealt === 3 && text !== ""
        text: cards.seat.winner ? "Winner" : cards.seat.packed ? "Packed" : cards.gameover ? "" : cards.seat.seen ? "Seen" : "Blind"
        size: cards.seat.winner ? 22 : Theme.captionSize
        textColor: cards.seat.winner ? Theme.ink : Theme.text
        color: cards.seat.winner ? Theme.gold : cards.seat.packed ? Theme.danger : cards.seat.seen ? Theme.valid : Theme.plate
    }
    TableTag {
        objectName: "move"
        x: -width / 2
        y: -73 * cards.size - 24
        visible: text !== ""
        text: cards.seat.move
        size: Theme.bodySize
        textColor: Theme.ink
        color: Theme.gold
    }
}
