pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Aviator
import Vantorell.Ui

Item {
    id: scene

    required property AviatorManager controller

    anchors.fill: parent

    SceneHeader {
        title: "Aviator"
        subtitle: scene.controller.socket.connected && scene.controller.game_id ? `Next flight ${scene.controller.game_id}` : "Connecting"
        onLeave: scene.controller.Disconnect()

        Button { objectName: "settings"; icon: "gear-six-fill"; onTapped: scene.controller.settings.ButtonClick() }
    }
    Row {
        objectName: "blasts"
        x: 364
        y: 24
        spacing: 6

        Repeater {
            model: scene.controller.history.last_blasts

            Plate {
                id: token

                required property string blast_time
                required property int reach

                width: 76
                height: 36
                radius: 18
                border.color: label.color

                Label {
                    id: label

                    anchors { fill: parent; margins: 6 }
                    horizontalAlignment: Text.AlignHCenter
                    text: `${token.blast_time}x`
                    fontSizeMode: Text.HorizontalFit
                    heavy: true
                    color: ["#8FBCFF", "#D3A6FF", Theme.gold][token.reach]
                }
            }
        }
    }

    BetLists { x: 16; y: 88; width: 334; height: 536; history: scene.controller.history }
    PlayerBadge { x: 16; y: 636; width: 334; player: scene.controller.player }
    Sky { x: 364; y: 88; flight: scene.controller.flight }
    StakePanel { objectName: "first"; x: 364; y: 500; panel: scene.controller.first; presets: [10, 50, 100, 500] }
    StakePanel { objectName: "second"; x: 820; y: 500; panel: scene.controller.second; presets: [1000, 2000, 3000, 5000] }

    SoundPopup { popup: scene.controller.settings; audio: scene.controller.audio }
}
