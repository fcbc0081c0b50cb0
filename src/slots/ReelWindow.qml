pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Slots
import Vantorell.Ui

// The reels behind their glass, with the paylines over them.
Item {
    id: window

    required property SlotController slot
    readonly property int reelWidth: 148
    readonly property int rowHeight: 132

    width: 5 * reelWidth
    height: 400

    Row {
        Repeater {
            model: window.slot.reels

            Item {
                id: column

                required property SlotGroupBehavior reel

                width: window.reelWidth
                height: window.height
                clip: true

                Repeater {
                    model: column.reel.slotSymbols

                    ReelTile { reel: column.reel; x: column.width / 2; axis: column.height / 2 }
                }
            }
        }
    }
    Picture { art: "slots/glass" }
    Repeater {
        model: window.slot.winController.lineRows

        Picture {
            required property LineBehavior line

            objectName: `line-${line.number}`
            anchors.centerIn: parent
            visible: (line.drawn || line.highlighted) && !window.slot.slotsRunned
            opacity: line.highlighted ? 1 : line.alpha
            art: `slots/line-${line.number}`
            // Hidden until a line pays, so it needn't hold up the table's first frame.
            asynchronous: true
        }
    }
    // The copies that jump out of the window.
    Repeater {
        model: window.slot.reels

        Repeater {
            required property SlotGroupBehavior reel

            model: reel.slotSymbols

            Picture {
                required property SlotSymbol tile

                x: (tile.clonePosition.x + 0.5) * window.reelWidth - width / 2
                y: window.height / 2 + (1 - tile.clonePosition.y) * window.rowHeight - height / 2
                z: tile.sortingOrder
                visible: tile.cloneScale > 0
                scale: tile.cloneScale
                art: visible ? `slots/symbol-${tile.symbol}` : ""
            }
        }
    }
}
