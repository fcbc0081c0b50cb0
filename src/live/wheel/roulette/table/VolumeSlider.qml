import QtQuick
import Vantorell.Roulette
import Vantorell.Ui

// The music's volume, set by a tap or a drag along the track.
Item {
    id: slider

    required property RouletteAudioManager sound

    implicitWidth: 360
    implicitHeight: Theme.touchSize

    Label { anchors.verticalCenter: parent.verticalCenter; text: "Volume"; size: Theme.buttonSize }
    Item {
        id: track

        anchors { left: parent.left; leftMargin: 120; right: percent.left; rightMargin: 22; top: parent.top; bottom: parent.bottom }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 10
            radius: 5
            color: Theme.well
            border.color: Theme.edge

            Rectangle {
                width: parent.width * slider.sound.musicVolume
                height: parent.height
                radius: 5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.deepGold }
                    GradientStop { position: 1; color: Theme.paleGold }
                }
            }
        }
        Rectangle {
            objectName: "knob"
            x: track.width * slider.sound.musicVolume - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            border { width: 2; color: Theme.deepGold }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.paleGold }
                GradientStop { position: 1; color: Theme.gold }
            }
        }
        MouseArea {
            objectName: "volume-track"
            anchors { fill: parent; leftMargin: -15; rightMargin: -15 }
            preventStealing: true
            onPressed: mouse => slider.sound.ChangeVolume((mouse.x - 15) / track.width)
            onPositionChanged: mouse => slider.sound.ChangeVolume((mouse.x - 15) / track.width)
        }
    }
    Label {
        id: percent

        objectName: "volume"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 64
        horizontalAlignment: Text.AlignRight
        text: `${Math.round(slider.sound.musicVolume * 100)}%`
        size: Theme.buttonSize
        heavy: true
    }
}
