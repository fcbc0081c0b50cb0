import QtQuick

// A picture of art/sheets/, named "sheet/picture", at the size that it was drawn for: sharp where the window
// shows it larger, and decoded at its layout size where it does not.
Image {
    property string art
    // Device pixels to a layout pixel here, for a picture that is not scaled with its scene.
    property real pixelScale: Theme.pixelScale
    readonly property real drawnScale: Theme.drawnScale(pixelScale)

    source: Theme.artSource(art, drawnScale)
    width: implicitWidth / drawnScale
    height: implicitHeight / drawnScale
}
