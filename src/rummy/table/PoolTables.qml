import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy
import Vantorell.Ui

TableListScene {
    id: scene

    required property RummyAPIManager controller

    tables: controller
    title: controller.title
    art: `rummy/poster-${controller.poster}`
    blurb: controller.blurb
    listed: controller.listed
    playable: controller.playable

    Column {
        spacing: 12

        Tabs {
            objectName: "game"
            width: 828
            titles: scene.controller.lobbyTabs
            current: scene.controller.lobby
            onPicked: index => scene.controller.ChooseLobby(index)
        }
        SeatTabs { width: 402; visible: scene.listed; tables: scene.controller }
    }

    cover: Column {
        objectName: "lobby-panel"
        anchors.centerIn: parent
        width: 560
        spacing: 18

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 72; name: scene.controller.leadsToDeal ? "cards-fill" : "poker-chip-fill"; color: Theme.gold }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: scene.controller.note
            size: Theme.bodySize
        }
        Button {
            objectName: "deal-tables"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            visible: scene.controller.leadsToDeal
            text: "Deal Tables"
            kind: "gold"
            onTapped: scene.controller.OpenDealTables()
        }
    }
}
