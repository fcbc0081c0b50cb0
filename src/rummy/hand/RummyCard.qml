import QtQuick
import Vantorell.Ui

// A card that may act as a joker.
Card {
    id: card

    property bool badged: false

    Picture { x: 3; y: 98; visible: card.badged && card.faceUp && !card.face.startsWith("jk"); art: "rummy/joker" }
}
