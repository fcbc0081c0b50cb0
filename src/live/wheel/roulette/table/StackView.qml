import QtQuick
import Vantorell.Ui

// What lies on one space, named "stack-<name>" without blanks.
Item {
    id: stack

    required property string name
    required property point place
    required property int face
    required property real total

    objectName: `stack-${name.replace(" ", "")}`
    x: place.x
    y: place.y

    Picture { anchors.centerIn: parent; art: `roulette/chip-${stack.face}` }
    Label {
        x: -15
        y: -11
        width: 30
        height: 22
        horizontalAlignment: Text.AlignHCenter
        text: stack.total
        size: 15
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        heavy: true
    }
}
