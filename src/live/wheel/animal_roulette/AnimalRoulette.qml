pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.AnimalRoulette
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property AnimalRoulletManager controller

    table: controller
    title: "Animal Roulette"
    background: "animal_roulette/table"
    coinSize: 34

    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        scale: 1.2
        strip: scene.controller.strip
        looks: Array.from({ length: 9 }, (_, code) => code ? { art: `animal_roulette/animal-${code}` } : {})
    }
    TimerDial { x: 591; y: 280; table: scene.table }

    // Clockwise from the top, so that each animal lies beside its area.
    Repeater {
        model: 8

        Item {
            id: lamp

            required property int index
            readonly property real angle: (index + 0.5) * Math.PI / 4

            objectName: `lamp-${index}`
            x: 640 + 160 * Math.sin(angle)
            y: 346 - 160 * Math.cos(angle)

            Picture {
                anchors.centerIn: parent
                visible: scene.controller.lamps.currentIndex === lamp.index
                art: "animal_roulette/lamp"

                Picture { anchors.centerIn: parent; art: `animal_roulette/animal-${lamp.index + 1}` }
            }
        }
    }
    Repeater {
        model: 8

        BetAreaView {
            table: scene.table
            x: index < 4 ? 866 : 166
            y: 146 + (index < 4 ? index : 7 - index) * 102
            width: 248
            height: 94
            compact: true
            total.x: 98
            landing: Qt.rect(112, 42, 112, 6)
        }
    }
}
