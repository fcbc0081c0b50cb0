pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorTable
import Vantorell.Live
import Vantorell.Ui

LiveScene {
    id: scene

    required property ColorPredicationManager controller
    readonly property var looks: Array.from({ length: 10 }, (_, number) => ({ art: `color_table/ball-${number}` }))

    table: controller
    title: "Color Prediction"
    titleWidth: 320
    background: "color_table/table"
    crowded: false
    coinSize: 42

    buttons: Button { objectName: "history"; icon: "chart-bar-fill"; onTapped: scene.controller.showhistory() }
    popups: WinsHistoryPopup { history: scene.controller.history; looks: scene.looks }

    Picture { x: 84; y: 150; rotation: scene.controller.wheelAngle; antialiasing: true; art: "color_table/wheel" }
    Picture { x: 60; y: 106; art: "color_table/rim" }
    TimerDial { x: 235; y: 301; captioned: false; table: scene.table }
    WinsStripView { x: 858 - width / 2; y: 132; strip: scene.controller.strip; looks: scene.looks }

    Repeater {
        model: 13

        BetAreaView {
            readonly property bool number: index < 10

            table: scene.table
            x: 526 + (number ? (index % 5) * 135 : (index - 10) * 225)
            y: number ? 318 + Math.floor(index / 5) * 122 : 188
            width: number ? 125 : 215
            height: number ? 112 : 120
            labelled: false
            landing: Qt.rect(28, height - 34, width - 56, 10)
        }
    }
}
