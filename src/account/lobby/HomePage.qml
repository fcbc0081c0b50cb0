pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Core
import Vantorell.Ui

Item {
    id: scene

    required property Profile controller

    anchors.fill: parent

    PlayerBadge { x: 16; y: 10; player: scene.controller.player }
    Button { objectName: "logout"; x: 1200; y: 10; icon: "sign-out-bold"; onTapped: scene.controller.logout() }
    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: 16

        Repeater {
            model: scene.controller.games.tiles

            Button {
                required property string key
                required property string title
                required property GroupDownload download

                objectName: `tile-${key}`
                width: 280
                text: download.shown ? download.label : title
                onTapped: scene.controller.games.CheckAndDownload(key)
            }
        }
    }
}
