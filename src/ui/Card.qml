import QtQuick

// A playing card, 104 by 146. Resize it with `scale`.
Item {
    id: card

    // A lower-case card code; empty shows the back.
    property string face
    // About the vertical axis: at 0 it lies face down, at 180 face up.
    property real turn: 180
    // Overlapped by its neighbour: only the index is drawn.
    property bool covered: false
    // "gold" for a selected card, "green" for one that can be taken.
    property string glow
    // Device pixels to a layout pixel where the card lies, for its pictures: a holder that enlarges it says so.
    property real pixelScale: Theme.pixelScale

    readonly property bool faceUp: face !== "" && turn >= 90

    width: 104
    height: 146

    Item {
        anchors.fill: parent
        transform: Rotation {
            origin { x: card.width / 2; y: card.height / 2 }
            axis { x: 0; y: 1; z: 0 }
            angle: card.turn >= 90 ? card.turn - 180 : card.turn
        }

        Picture { anchors.centerIn: parent; pixelScale: card.pixelScale; art: card.faceUp ? "cards/blank" : "cards/back" }
        Picture { visible: card.faceUp; pixelScale: card.pixelScale; art: card.faceUp ? `cards/${card.face}-index` : "" }
        Picture {
            anchors { right: parent.right; bottom: parent.bottom }
            pixelScale: card.pixelScale
            visible: card.faceUp && !card.covered
            art: visible ? `cards/${card.face}-figure` : ""
        }
        Picture { anchors.centerIn: parent; pixelScale: card.pixelScale; art: card.glow ? `cards/glow-${card.glow}` : "" }
    }
}
