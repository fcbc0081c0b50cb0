import QtQuick
import Vantorell.Ui

// One past result. A look is { color, mark }, or { art } for a picture; a code without a look takes the one called
// `other`, or is left blank.
Rectangle {
    id: token

    required property string code
    required property var looks
    property int size: 32
    // Device pixels to a layout pixel of the strip that holds the token.
    property real pixelScale: Theme.pixelScale

    readonly property var look: looks[code] ?? looks.other ?? {}

    width: Math.max(size, mark.implicitWidth + 14)
    height: size
    radius: size / 2
    border.color: "#44FFFFFF"
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(token.look.color ?? Theme.dusk, 1.3) }
        GradientStop { position: 1; color: Qt.darker(token.look.color ?? Theme.dusk, 1.9) }
    }

    Label { id: mark; anchors.centerIn: parent; text: token.look.mark ?? ""; size: token.size * 0.54; heavy: true }
    Picture { anchors { fill: parent; margins: 2 } fillMode: Image.PreserveAspectFit; mipmap: true; pixelScale: token.pixelScale * token.size / 32; art: token.look.art ?? "" }
}
