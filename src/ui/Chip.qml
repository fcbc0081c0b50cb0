import QtQuick

// A chip of a value that art/lib/chips.js has a colour for, 72 across.
Item {
    id: chip

    property int value: 10

    width: 72
    height: 72

    Picture { anchors.centerIn: parent; art: `ui/chip-${chip.value}` }
}
