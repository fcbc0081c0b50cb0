pragma Singleton
import QtQuick

QtObject {
    // Pictures are rasterised this much larger than they are laid out, and at their layout size for the windows
    // that show them no larger.
    readonly property real artScale: 1.5
    // Device pixels to a layout pixel of the scenes; the window keeps it.
    property real pixelScale: 1

    // The set of pictures for a place that shows this many device pixels to a layout pixel, by its scale.
    function drawnScale(pixels: real): real {
        return pixels > 1 ? artScale : 1
    }
    // The file of a picture of art/sheets/, named "sheet/picture", in the set of that scale.
    function artSource(art: string, scale: real): string {
        return art ? `qrc:/art/${art}${scale > 1 ? "" : "@1x"}.png` : ""
    }
    readonly property int touchSize: 64

    readonly property color night: "#0A0620"
    readonly property color dusk: "#24174F"
    readonly property color plate: "#160E38"
    readonly property color well: "#07041A"

    readonly property color gold: "#F3CF7A"
    readonly property color paleGold: "#FFF6D2"
    readonly property color deepGold: "#D39B35"
    readonly property color edge: "#66F3CF7A"
    readonly property color hairline: "#26F3CF7A"
    readonly property color ink: "#2A1602"

    readonly property color text: "#FFF8EA"
    readonly property color muted: "#C4B9E0"
    readonly property color faint: "#A9A3C0"
    readonly property color hint: "#5FE3AE"
    readonly property color alert: "#FF9AA6"
    readonly property color valid: "#0C7C58"
    readonly property color danger: "#B01D3A"

    readonly property color blue: "#3B82F0"
    readonly property color green: "#1DB584"
    readonly property color red: "#E0384F"
    readonly property color violet: "#A557EE"
    readonly property color amber: "#F58A2B"

    readonly property string font: "Lato"
    readonly property int timerSize: 44
    readonly property int walletSize: 26
    readonly property int buttonSize: 22
    readonly property int bodySize: 18
    readonly property int captionSize: 16
    readonly property int badgeSize: 14
}
