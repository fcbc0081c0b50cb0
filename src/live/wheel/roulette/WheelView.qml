pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Roulette
import Vantorell.Ui

// The wheel around this item's origin, 600 across: flat pictures stacked at their heights and seen in perspective.
Item {
    id: view

    required property RouletteWheel wheel
    // In degrees from straight above.
    property real tilt
    // Of the eye. The further away, the flatter the picture.
    property real distance: 1500

    readonly property real sine: Math.sin(tilt * Math.PI / 180)
    readonly property real cosine: Math.cos(tilt * Math.PI / 180)
    readonly property real rotorHeight: -14

    // Takes a point of the level plane at that height to the screen.
    function projection(level: real): matrix4x4 {
        return Qt.matrix4x4(1, 0, 0, 0,
                            0, cosine, 0, -level * sine,
                            0, 0, 0.0001, 0,
                            0, -sine / distance, 0, 1 - level * cosine / distance)
    }

    component Layer: Item {
        id: plane

        property real level
        property alias art: picture.art
        property alias turn: picture.rotation
        property alias size: picture.scale
        // Has fine lines, which the close-up shows from a sharper picture.
        property bool detailed
        property bool sharpShown

        transform: Matrix4x4 { matrix: view.projection(plane.level) }

        // Mipmaps only where a picture is shrunk: making them is a good part of the scene's opening.
        Picture { id: picture; anchors.centerIn: parent; visible: !plane.sharpShown; mipmap: scale < 1 }
        // Decoded while the camera moves in, and shown once it is near.
        Lazy {
            anchors.centerIn: parent
            active: plane.detailed && view.wheel.closeUp > 0 && picture.drawnScale < Theme.artScale

            sourceComponent: Picture {
                id: sharp

                art: picture.art
                rotation: picture.rotation
                pixelScale: Theme.artScale
                asynchronous: true
                visible: status === Image.Ready && view.wheel.closeUp > 0.6

                Binding { target: plane; property: "sharpShown"; value: sharp.visible }
            }
        }
    }

    Layer { level: -46; art: "roulette/shadow"; size: 2 }
    Repeater { model: 4; Layer { required property int index; level: -40 + 10 * index; art: "roulette/wall"; size: 2 } }
    Layer { level: view.rotorHeight; art: "roulette/rotor"; turn: view.wheel.turn; detailed: true }
    Layer { level: 0; art: "roulette/bowl"; detailed: true }
    Layer { level: -2; art: "roulette/cone"; turn: view.wheel.turn; detailed: true }

    Picture {
        readonly property real angle: view.wheel.ballAngle * Math.PI / 180
        readonly property real orbit: 262 - 106 * view.wheel.ballDrop
        readonly property real level: 8 + (view.rotorHeight - 6) * view.wheel.ballDrop + 44 * view.wheel.ballHop
        readonly property real forward: -orbit * Math.cos(angle)
        readonly property real depth: 1 - (forward * view.sine + level * view.cosine) / view.distance

        objectName: view.wheel.ballDrop < 1 ? "running-ball" : "ball"
        x: orbit * Math.sin(angle) / depth - width / 2
        y: (forward * view.cosine - level * view.sine) / depth - height / 2
        scale: 0.5 / depth
        mipmap: true
        art: "roulette/ball"
    }

    Repeater { model: 14; Layer { required property int index; level: 3 * index; art: "roulette/boss"; size: 0.3 + 0.7 * (1 - index / 13) ** 3 } }
    Layer { level: 42; art: "roulette/cross"; turn: view.wheel.turn; detailed: true }
    Layer { level: 50; art: "roulette/boss"; size: 0.34 }
}
