pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Roulette
import Vantorell.Ui
import ".."

RouletteScene {
    id: scene

    required property Roulette2DManager controller

    table: controller
    wheel: controller.wheel
    rail: controller.rail
    wallet: controller.wallet
    covered: controller.covered
    title: "Classic Roulette"
    background: "roulette/flat-table"
    onLeave: controller.Disconnect()

    overlay: WheelView {
        x: 640
        y: 124 + 210 * wheel.closeUp
        scale: 0.145 * (5 + 6 * wheel.closeUp)
        tilt: 61.33
        distance: 1e6
        wheel: scene.wheel
    }

    Repeater {
        model: scene.controller.instantiated_coins

        Picture {
            id: coin

            required property int index
            required property string name
            required property point place
            required property int value
            required property int button
            // From its button to its cell, where no two lie quite alike.
            property real flown
            readonly property point from: Qt.point(314 + 100 * button, 396)

            objectName: `coin-${name.replace(" ", "")}`
            x: from.x + (place.x + 5 * Math.sin(index * 2.4) - from.x) * flown - width / 2
            y: from.y + (place.y + 5 * Math.cos(index * 2.4) - from.y) * flown - height / 2
            scale: 0.9
            art: `ui/coin-${value}`

            SequentialAnimation {
                running: true

                NumberAnimation { target: coin; property: "flown"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
                NumberAnimation { target: coin; property: "scale"; to: 0.8; duration: 300 }
            }
        }
    }
}
