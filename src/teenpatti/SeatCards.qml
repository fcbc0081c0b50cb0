import QtQuick
import Vantorell.CardRoom
import Vantorell.Ui

// What lies on the felt before a player: the cards, how they are played, the latest move and the winner's mark.
ThreeCards {
    id: cards

    // Where the pot lies, from here.
    property point pot

    Picture { anchors.centerIn: parent; z: -1; visible: cards.seat.winner; scale: 0.25 + cards.size * 0.6; art: "ui/burst" }
    TableTag {
        objectName: "badge"
        x: -width / 2
        y: 73 * cards.size - 10
        visible: cards.dealt === 3 && text !== ""
        text: cards.seat.badge
        size: cards.seat.winner ? 22 : Theme.captionSize
        textColor: cards.seat.winner ? Theme.ink : Theme.text
        color: cards.seat.winner ? Theme.gold : cards.seat.packed ? Theme.danger : cards.seat.seen ? Theme.valid : Theme.plate
    }
    // The move is read above the cards, and then it follows its coin into the pot.
    TableTag {
        id: move

        readonly property bool toPot: cards.seat.moveToPot
        property real flight

        objectName: "move"
        x: cards.pot.x * flight - width / 2
        y: (-73 * cards.size - 24) * (1 - flight) + (cards.pot.y - height / 2) * flight
        scale: 1 - flight
        visible: text !== ""
        text: cards.seat.move
        size: Theme.bodySize
        textColor: Theme.ink
        color: Theme.gold
        onToPotChanged: toPot ? intoPot.restart() : intoPot.stop()

        NumberAnimation { id: intoPot; target: move; property: "flight"; from: 0; to: 1; duration: 500 }
        Binding on flight { when: !move.toPot; value: 0 }
    }
}
