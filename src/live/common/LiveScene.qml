pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

// What surrounds every live table: header, seats, the player, the chips, coins, banner and settings. The children
// are the game's own and lie under the coins; `overlay` lies over them, and `popups` over everything.
Item {
    id: scene

    required property LiveTable table
    property string title
    property string background
    property bool crowded: true
    property alias badgeShown: badge.visible
    property alias wallet: badge.wallet
    property alias coinSize: coinLayer.coinSize
    property alias titleWidth: header.titleWidth
    property alias buttons: extraButtons.data
    property alias overlay: upper.data
    property alias popups: topmost.data
    default property alias content: lower.data

    anchors.fill: parent

    Picture { art: scene.background }
    Item { id: lower; anchors.fill: parent }

    SceneHeader {
        id: header

        title: scene.title
        subtitle: scene.table.roundId ? `Round ${scene.table.roundId}` : "Connecting"
        onLeave: scene.table.Disconnect()

        Row { id: extraButtons; spacing: 8 }
        Button { objectName: "settings"; icon: "gear-six-fill"; onTapped: scene.table.settings.ButtonClick() }
    }
    CrowdView { visible: scene.crowded; crowd: scene.table.crowd }
    PlayerBadge {
        id: badge

        x: 16
        y: 636
        player: scene.table.player

        Item { objectName: "player"; width: 72; height: 72 }
    }
    ChipRailView { anchors.horizontalCenter: parent.horizontalCenter; y: 627; rail: scene.table.rail }

    CoinLayer { id: coinLayer; anchors.fill: parent; coins: scene.table.coins }
    Item { id: upper; anchors.fill: parent }
    BannerView { anchors.centerIn: parent; banner: scene.table.banner }
    ReconnectNotice { channel: scene.table.channel }
    Item { id: topmost; anchors.fill: parent }
    SoundPopup { popup: scene.table.settings; audio: scene.table.audio }
}
