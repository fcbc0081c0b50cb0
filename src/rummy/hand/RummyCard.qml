import QtQuick
import Vantorell.Ui

// A card that may act as a joker. The badge sits in the corner below the index, where an overlapping card leaves
// it in sight.
Card {
    id: card

    property bool badged: false

    Picture { x: 3; y: 100; visible: card.badged && card.faceUp; art: "rummy/joker" }
}
