import QtQuick
import Vantorell.Slots
import Vantorell.Ui

// A tile where its cylinder has it, flattened as it turns away.
Item {
    id: view

    required property int index
    required property SlotSymbol tile
    required property SlotGroupBehavior reel
    required property real axis

    readonly property real radius: 345
    readonly property real angle: ((index - 1) * reel.anglePerTileDeg + reel.rotation) * Math.PI / 180

    y: axis - radius * Math.sin(angle)
    z: tile.sortingOrder
    visible: Math.cos(angle) > 0.6
    transform: Scale { yScale: Math.cos(view.angle) }

    Picture { anchors.centerIn: parent; visible: view.tile.particles; art: "slots/stars" }
    Picture { anchors.centerIn: parent; opacity: view.tile.alpha; scale: view.tile.scale; art: `slots/symbol-${view.tile.symbol}` }
    Picture { anchors.centerIn: parent; art: view.tile.frame < 0 ? "" : `slots/glint-${view.tile.frame}` }
}
