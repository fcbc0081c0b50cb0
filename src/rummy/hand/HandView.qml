pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Rummy
import Vantorell.Ui

// The piles and the player's cards, which are named "card-" and their code.
Item {
    id: view

    required property RummyHand hand
    readonly property point deckCentre: deck.centre
    readonly property point openCentre: open.centre
    property bool dragging: false

    readonly property int rowY: 424
    readonly property int step: hand.groupCount > 4 ? 56 : 64
    // What a new group adds to the step: the rest of the card before it, and a gap.
    readonly property int groupStep: 104 - step + 16
    readonly property real rowWidth: (hand.slotCount - 1) * step + (hand.groupCount - 1) * groupStep + 104
    readonly property real rowX: (width - rowWidth) / 2

    function slotX(slot: int, group: int): real { return rowX + slot * step + group * groupStep }

    function over(item: Item, at: point): bool { return item.visible && item.contains(item.mapFromItem(view, at)) }

    // The topmost card of the row under the point, other than the one being dragged.
    function cardAt(at: point, dragged: Item): HandCard {
        let found = null
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i) as HandCard
            if (card !== dragged && over(card, at) && (!found || card.slot > found.slot)) found = card
        }
        return found
    }

    function release(card: HandCard, at: point) {
        const target = cardAt(at, card)
        if (over(open, at)) hand.DiscardCard(card.cardId)
        else if (over(desk, at)) hand.DropOnFinishDesk(card.cardId)
        else if (over(newGroup, at)) hand.DropOnNewGroup(card.cardId)
        else if (target) hand.DropOnCard(card.cardId, target.cardId)
    }

    anchors.fill: parent

    RummyCard {
        objectName: "wild"
        x: view.hand.wildcard ? 394 : 462
        y: 193
        rotation: view.hand.wildcard ? -8 : 0
        scale: 0.84
        face: view.hand.wildcard
        covered: true
        badged: true
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }
        Behavior on rotation { NumberAnimation { duration: 400 } }
    }
    Pile {
        id: deck

        objectName: "deck"
        x: 462
        enabled: view.hand.pilesLive
        glowing: view.hand.placeholderglow
        onTapped: view.hand.TapClosedDeck()

        Picture { anchors.centerIn: parent; art: "rummy/deck" }
    }
    Pile {
        id: open

        objectName: "open"
        x: 608
        enabled: view.hand.pilesLive
        glowing: view.hand.discardglow
        onTapped: view.hand.TapOpenPile()

        RummyCard { anchors.centerIn: parent; visible: face !== ""; scale: 0.88; face: view.hand.openCard; badged: view.hand.openCardIsWild }
    }
    Pile { id: desk; objectName: "finish"; x: 756; enabled: false; glowing: view.hand.finishdeskglow }

    Rectangle {
        id: newGroup

        objectName: "new-group"
        x: Math.min(view.rowX + view.rowWidth + 12, view.width - width - 6)
        y: view.rowY
        width: 84
        height: 146
        radius: 10
        visible: view.hand.canplay && view.hand.groupCount < 6
        color: view.dragging ? "#A0021C20" : "transparent"
        border { width: view.dragging ? 2 : 0; color: Theme.gold }

        Label { anchors.centerIn: parent; visible: view.dragging; text: "New\nGroup"; horizontalAlignment: Text.AlignHCenter; color: Theme.gold }
    }
    Repeater {
        model: view.hand.labels

        Plate {
            id: plate

            required property int index
            required property string label
            required property bool valid
            required property int firstSlot
            required property int cardCount

            objectName: `label-${index}`
            x: view.slotX(firstSlot, index)
            y: view.rowY + 152
            width: 104 + (cardCount - 1) * view.step
            height: 34
            radius: 10
            color: valid ? Theme.valid : Theme.danger
            border.color: valid ? Theme.hint : Theme.alert

            Row {
                anchors.centerIn: parent
                spacing: 6

                // A one-card plate has room for its words only.
                Icon { anchors.verticalCenter: parent.verticalCenter; visible: plate.cardCount > 1; size: 16; name: plate.valid ? "check-bold" : "x-bold"; color: Theme.text }
                Label {
                    width: Math.min(implicitWidth, plate.width - (plate.cardCount > 1 ? 30 : 8))
                    height: plate.height
                    text: plate.label
                    fontSizeMode: Text.HorizontalFit
                    heavy: true
                }
            }
        }
    }
    Repeater {
        id: cards

        model: view.hand.cards

        HandCard {
            id: card

            readonly property Pile pile: card.inRow ? null : place === RummyHand.ClosedDeck ? deck : place === RummyHand.FinishDesk ? desk : open

            home: pile ? Qt.point(pile.centre.x - width / 2, pile.centre.y - height / 2) : Qt.point(view.slotX(slot, group), view.rowY)
            enabled: place === RummyHand.InHand && view.hand.canplay && !view.hand.finished
            followTween: view.hand.followTween
            dealing: !view.hand.canplay
            slideTime: view.hand.slideTime
            dealTime: view.hand.dealTime
            onHeldChanged: view.dragging = held
            onTapped: view.hand.TapCard(cardId)
            onDropped: at => view.release(card, at)
            Component.onDestruction: if (held) view.dragging = false
        }
    }
}
