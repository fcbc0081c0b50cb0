pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.JhandiMunda
import Vantorell.Live

LiveScene {
    id: scene

    required property JhandiMundaManager controller

    table: controller
    title: "Jhandi Munda"
    background: "jhandi_munda/table"
    coinSize: 38

    overlay: Repeater {
        model: 6

        SymbolDie {
            required property int index
            readonly property point rest: Qt.point(315 + index * 130, 380 + (index % 2) * 44)
            readonly property point landed: Qt.point(209 + (die.symbol - 1) * 159 + (die.slot % 2) * 67, 352 + Math.floor(die.slot / 2) * 62)

            die: scene.controller.die(index)
            x: rest.x + (landed.x - rest.x) * die.travelled
            y: rest.y + (landed.y - rest.y) * die.travelled - 70 * Math.sin(die.travelled * Math.PI)
            scale: 1.1 - 0.46 * die.travelled
        }
    }

    TimerDial { x: 591; y: 27; table: scene.table }
    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202
        strip: scene.controller.strip
        looks: Array.from({ length: 7 }, (_, symbol) => symbol ? { art: `jhandi_munda/token-${symbol}` } : {})
    }

    Repeater {
        model: 6

        BetAreaView {
            table: scene.table
            x: 168 + index * 159
            y: 252
            width: 149
            height: 300
            compact: true
            light: "jhandi_munda/light"
            landing: Qt.rect(26, 168, 97, 76)
        }
    }
}
