import QtQuick

// A picture stretched to this item with its corners kept. `margin` of it, its shadow or glow, lies outside.
Item {
    id: patch

    property string art
    property int corner: 20
    property int margin: 0

    BorderImage {
        readonly property int inset: (patch.corner + patch.margin) * Theme.artScale

        x: -patch.margin
        y: -patch.margin
        width: (patch.width + 2 * patch.margin) * Theme.artScale
        height: (patch.height + 2 * patch.margin) * Theme.artScale
        scale: 1 / Theme.artScale
        transformOrigin: Item.TopLeft
        source: patch.art ? `qrc:/art/${patch.art}.png` : ""
        border { left: inset; right: inset; top: inset; bottom: inset }
    }
}
