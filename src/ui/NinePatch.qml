import QtQuick

// A picture stretched to this item with its corners kept. `margin` of it, its shadow or glow, lies outside.
Item {
    id: patch

    property string art
    property int corner: 20
    property int margin: 0

    BorderImage {
        readonly property real drawnScale: Theme.drawnScale(Theme.pixelScale)
        readonly property int inset: (patch.corner + patch.margin) * drawnScale

        x: -patch.margin
        y: -patch.margin
        width: (patch.width + 2 * patch.margin) * drawnScale
        height: (patch.height + 2 * patch.margin) * drawnScale
        scale: 1 / drawnScale
        transformOrigin: Item.TopLeft
        source: Theme.artSource(patch.art, drawnScale)
        border { left: inset; right: inset; top: inset; bottom: inset }
    }
}
