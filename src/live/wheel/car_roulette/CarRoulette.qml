pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.CarRoulette
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property CarRouletteManager controller

    component Racer: Picture {
        required property TrackCar car

        x: car.position.x - width / 2
        y: car.position.y - height / 2
        rotation: car.heading
        mipmap: true
    }

    // The middle of an area and of its bay, clockwise from the top left.
    function across(index: int): int {
        return [320, 496, 784, 960][index < 4 ? index : 7 - index]
    }

    table: controller
    title: "Car Roulette"
    background: "car_roulette/table"
    coinSize: 36

    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        scale: 1.1
        strip: scene.controller.strip
        looks: Array.from({ length: 9 }, (_, code) => code ? { art: `car_roulette/token-${code}` } : {})
    }
    TimerDial { x: 591; y: 299; visible: scene.controller.timerShown; captioned: false; table: scene.table }

    Repeater {
        model: 8

        BetAreaView {
            id: spot

            table: scene.table
            x: scene.across(index) - 84
            y: index < 4 ? 180 : 352
            width: 168
            height: 164
            band: 44
            compact: true

            Picture {
                objectName: `lamp-${spot.index}`
                x: (spot.width - width) / 2
                y: (spot.index < 4 ? 124 : 572) - spot.y - height / 2
                visible: scene.controller.lamps.currentIndex === spot.index
                art: "car_roulette/lamp"
            }
        }
    }
    Racer { car: scene.controller.paceCar; visible: !scene.controller.car.shown; art: "car_roulette/pace-car" }
    Racer { objectName: "car"; car: scene.controller.car; visible: car.shown; art: "car_roulette/racer" }
}
