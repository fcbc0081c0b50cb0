import QtQuick
import Vantorell.Ui

// One of the things that a declaration needs, ticked once the hand has it.
Plate {
    id: mark

    property alias text: label.text
    property bool lit

    width: label.implicitWidth + 48
    height: 28
    radius: 14
    color: "#80021C20"
    border.color: lit ? Theme.hint : "transparent"

    Icon { x: 12; y: 6; size: 16; name: mark.lit ? "check-bold" : "minus-bold"; color: label.color }
    Label { id: label; x: 34; height: mark.height; size: Theme.badgeSize; color: mark.lit ? Theme.hint : Theme.muted }
}
