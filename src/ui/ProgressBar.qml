import QtQuick

Plate {
    id: bar

    property real value

    implicitWidth: 480
    implicitHeight: 22
    radius: height / 2
    color: Theme.well

    Rectangle {
        x: 3
        y: 3
        width: height + (bar.width - 6 - height) * Math.min(bar.value, 1)
        height: bar.height - 6
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paleGold }
            GradientStop { position: 0.4; color: Theme.gold }
            GradientStop { position: 1; color: Theme.deepGold }
        }
    }
}
