pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.HeadTail
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property HTManager controller

    table: controller
    title: "Head & Tail"
    background: "head_tail/table"
    wallet: controller.shortWallet

    overlay: Item {
        id: coin

        readonly property real lift: Math.sin(scene.controller.toss * Math.PI)
        readonly property real facing: Math.cos(scene.controller.turn * Math.PI / 180)

        x: 640
        y: 400 - 190 * lift
        scale: 0.74 + 0.5 * lift

        Rectangle { anchors.centerIn: parent; width: 216; height: Math.max(16, 216 * Math.abs(coin.facing)); radius: 8; visible: Math.abs(coin.facing) < 0.1; color: Theme.deepGold }
        Picture {
            id: face

            anchors.centerIn: parent
            art: coin.facing >= 0 ? "head_tail/coin-0" : "head_tail/coin-1"
            transform: Scale { origin.y: face.height / 2; yScale: Math.abs(coin.facing) }
        }
    }

    TimerDial { x: 591; y: 27; table: scene.table }
    WinsStripView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202
        strip: scene.controller.strip
        looks: ({ 0: { mark: "H", color: Theme.blue }, other: { mark: "T", color: Theme.red } })
    }

    Repeater {
        model: 2

        BetAreaView {
            table: scene.table
            x: 168 + index * 588
            y: 256
            width: 356
            height: 296
            light: "head_tail/light"
            landing: Qt.rect(46, 108, 264, 104)
            total { x: (356 - total.width) / 2; y: 50; height: 30 }
        }
    }
}
