pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Roulette
import Vantorell.Ui

// What both tables show around their wheel. The children lie on the cloth.
Item {
    id: scene

    required property RouletteClient table
    required property RouletteWheel wheel
    required property ChipRail rail
    property string title
    property string background
    // How much larger the table is seen while the camera is at the wheel.
    property real zoom: 1
    // Of the table, in degrees: how far it leans away from the player.
    property real tilt: 0
    property alias wallet: badge.wallet
    property alias buttons: header.buttons
    property alias furniture: felt.data
    property alias overlay: upper.data
    property alias popups: topmost.data
    property alias springyChips: railView.springy
    property alias covered: cloth.covered
    default property alias chips: onCloth.data

    signal leave

    anchors.fill: parent

    Item {
        width: 1280
        height: 720
        transform: [
            Rotation { origin { x: 640; y: 720 } axis { x: 1; y: 0; z: 0 } angle: scene.tilt },
            Scale { origin { x: 640; y: 150 } xScale: 1 + (scene.zoom - 1) * scene.wheel.closeUp; yScale: xScale },
            Translate { y: scene.zoom > 1 ? 170 * scene.wheel.closeUp : 0 }
        ]

        Picture { art: scene.background }
        Cloth {
            id: cloth

            x: 76
            y: 272 + 130 * (scene.zoom - 1) * scene.wheel.closeUp
            opacity: scene.zoom > 1 ? felt.opacity : 1
            table: scene.table

            Item { id: onCloth; anchors.fill: parent }
        }
        Item {
            id: felt

            opacity: 1 - scene.wheel.closeUp

            RoundDial { x: 112; y: 128; timer: scene.table.timer }
            Label {
                objectName: "phase"
                x: 222
                y: 134
                text: scene.table.timer.Phase(scene.table.gamestart, scene.table.timer.text)
                size: Theme.buttonSize
                heavy: true
                color: scene.table.gamestart ? Theme.gold : Theme.text
            }
            Plate {
                objectName: "recent"
                x: 896
                y: 128
                width: 256
                height: 124
                color: "#B0050A18"

                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 7; text: "Recent numbers"; size: Theme.captionSize; color: "#DCE6EE" }
                Grid {
                    x: 20
                    y: 34
                    columns: 5
                    columnSpacing: 9
                    rowSpacing: 7

                    Repeater { model: scene.table.lastwinningprediction; NumberToken { required property int index; visible: index < 10 } }
                }
            }
        }
    }
    Rectangle { anchors { fill: parent; margins: -2000 } visible: opacity > 0; opacity: 0.4 * scene.wheel.closeUp; color: Theme.night }

    SceneHeader {
        id: header

        title: scene.title
        subtitle: !scene.table.roundId ? "Connecting" : scene.table.channel.socket.connected ? `Round ${scene.table.roundId}` : "Disconnected"
        onLeave: scene.leave()
    }
    PlayerBadge { id: badge; x: 16; y: 636; player: scene.table.player }
    ChipRailView { id: railView; anchors.horizontalCenter: parent.horizontalCenter; y: 627; rail: scene.rail }
    Item { id: upper; anchors.fill: parent }
    BannerView { anchors.centerIn: parent; banner: scene.table.banner }
    Item { id: topmost; anchors.fill: parent }
}
