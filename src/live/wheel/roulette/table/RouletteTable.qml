pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Roulette
import Vantorell.Ui
import ".."

RouletteScene {
    id: scene

    required property RouletteManager controller
    readonly property var resultInks: ({ red: "#FF5468", green: "#3CF08C", black: Theme.text })

    table: controller
    wheel: controller.wheel
    rail: controller.rail
    title: "Roulette"
    background: "roulette/table"
    zoom: 1.55
    tilt: 15
    springyChips: true
    covered: controller.pool.covered
    onLeave: controller.exitPanel.StartAnimation()

    buttons: [
        Button { objectName: "history"; icon: "clock-counter-clockwise-bold"; onTapped: scene.controller.showhistory() },
        Button { objectName: "settings"; icon: "gear-six-fill"; onTapped: scene.controller.settings.buttonclick() }
    ]
    furniture: Column {
        x: 222
        y: 168
        spacing: 2

        Label { objectName: "total"; text: `Total: ${scene.controller.total_bet}`; size: 20; heavy: true }
        Label { objectName: "bet"; text: `Bet: ${scene.controller.pool.totalBet.toFixed(2)}`; size: Theme.captionSize }
        Label { objectName: "last-result"; visible: scene.controller.winresulttext !== ""; text: `Last round: ${scene.controller.winresulttext}`; size: Theme.captionSize }
    }
    overlay: [
        Button { objectName: "cancel"; x: 968; y: 638; width: 144; enabled: scene.controller.cancelButton; text: "Cancel"; icon: "x-bold"; onTapped: scene.controller.Cancel_Bet() },
        Button { objectName: "repeat"; x: 1120; y: 638; width: 144; visible: scene.controller.rebetButton; text: "Repeat"; icon: "repeat-bold"; onTapped: scene.controller.Place_Previous_Bet() },
        Plate {
            objectName: "results"
            x: 1226
            y: 132
            width: 46
            height: column.height + 16
            visible: scene.controller.results.count > 0

            Column {
                id: column

                y: 8

                Repeater {
                    model: scene.controller.results

                    Label {
                        required property string number
                        required property string colour

                        x: colour === "red" ? 14 : 2
                        width: 30
                        height: 28
                        horizontalAlignment: Text.AlignHCenter
                        text: number
                        size: 20
                        heavy: true
                        color: scene.resultInks[colour]
                    }
                }
            }
        },
        WheelView {
            x: 640
            y: 116 + 188 * wheel.closeUp
            scale: 0.65 + 0.37 * wheel.closeUp
            tilt: 57 - 25 * wheel.closeUp
            wheel: scene.wheel
        },
        Plate {
            objectName: "result"
            x: 822
            y: 4
            width: 96
            height: 96
            radius: 48
            visible: scene.controller.resultText !== ""
            border { width: 3; color: Theme.gold }

            Label { anchors.centerIn: parent; text: scene.controller.resultText; size: 52; heavy: true; color: scene.resultInks[scene.controller.resultColour] ?? Theme.text }
        },
        Plate {
            objectName: "win-panel"
            x: 926
            y: 16
            width: 190
            height: 56
            radius: 28
            visible: scene.controller.winText !== ""

            Label { anchors { fill: parent; margins: 12 } horizontalAlignment: Text.AlignHCenter; text: scene.controller.winText; size: 26; fontSizeMode: Text.HorizontalFit; heavy: true; color: Theme.gold }
        },
        Repeater {
            model: scene.controller.floatingTexts

            Label {
                required property string words

                x: 100
                text: words
                size: 32
                heavy: true
                color: "#FF5468"
                style: Text.Outline
                styleColor: Theme.night
                NumberAnimation on y { from: 610; to: 400; duration: 1000 }
                NumberAnimation on opacity { from: 1; to: 0; duration: 1000 }
            }
        }
    ]
    popups: TablePopups { table: scene.controller }

    Repeater { model: scene.controller.pool.stacks; StackView {} }
    Repeater {
        model: scene.controller.pool.winners

        // To the player's portrait.
        StackView {
            x: place.x + (-24 - place.x) * scene.controller.pool.collected
            y: place.y + (400 - place.y) * scene.controller.pool.collected
        }
    }
}
