import QtQuick
import Vantorell.CardRoom
import Vantorell.Ui

// What surrounds a card table: felt, header, the bar with the player, and settings. `popups` lie over everything.
Item {
    id: scene

    required property CardTable table
    property string title
    property string background
    property alias badgeX: badge.x
    property alias buttons: extraButtons.data
    property alias popups: topmost.data
    default property alias content: middle.data

    anchors.fill: parent

    Picture { art: scene.background }
    PlayerBadge { id: badge; y: 638; width: 232; player: scene.table.player; wallet: scene.table.myself.wallet }
    SceneHeader {
        title: scene.title
        subtitle: scene.table.info || "Connecting"
        titleWidth: 330
        onLeave: scene.table.leave()

        Row { id: extraButtons; spacing: 8 }
        Button { objectName: "settings"; icon: "gear-six-fill"; onTapped: scene.table.settings.ButtonClick() }
    }
    Item { id: middle; anchors.fill: parent }
    Item { id: topmost; anchors.fill: parent }
    SoundPopup { popup: scene.table.settings; audio: scene.table.audio }
}
