pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy
import Vantorell.Ui

TableListScene {
    id: scene

    required property RummyAPIManager controller
    // The lobby's names, in the order of their tabs.
    readonly property list<string> lobbies: ["Pool", "Rummy", "Deal", "Teenpatti", "Poker", "Ludo"]
    readonly property int lobby: Math.max(0, lobbies.indexOf(controller.lobbyname))
    readonly property var look: [
        { title: "Pool Rummy", art: "pool", blurb: "Pass 100 points and you are out. The last player left takes the pool." },
        { title: "Point Rummy", art: "point", blurb: "One quick game, paid by the point." },
        { title: "Deal Rummy", art: "deal", blurb: "Two players and a fixed number of deals. The fewest points win." },
        { title: "Teen Patti", art: "teenpatti", blurb: "Three cards each, and the best hand takes the pot." },
        { title: "Poker", art: "poker", blurb: "Five cards to the best hand." },
        { title: "Ludo", art: "ludo", blurb: "Roll the dice and race your tokens home." }
    ][lobby]

    tables: controller
    title: look.title
    art: `rummy/poster-${look.art}`
    blurb: look.blurb
    headings: [["No.", "Game", "Entry", "Online"], ["Point Value", "Min Entry", "Max Players", "Online"], [], [], [], ["No.", "Entry", "Players", "Online"]][lobby]
    amounts: [[2], [0, 1], [], [], [], [1]][lobby]
    listed: lobby === 0 || lobby === 1 || lobby === 5
    playable: lobby !== 5

    Column {
        spacing: 12

        Tabs {
            objectName: "game"
            width: 828
            titles: ["Pool", "Point", "Deal", "Teen Patti", "Poker", "Ludo"]
            current: scene.lobby
            onPicked: index => scene.controller.SetLobbyName(scene.lobbies[index])
        }
        Tabs {
            objectName: "players"
            width: 402
            visible: scene.listed
            titles: ["2 Players", "6 Players"]
            current: scene.controller.players === "2" ? 0 : 1
            onPicked: index => scene.controller.playerselectbutton(index === 0 ? "2" : "6")
        }
    }

    cover: Column {
        objectName: "lobby-panel"
        anchors.centerIn: parent
        width: 560
        spacing: 18

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 72; name: scene.lobby === 2 ? "cards-fill" : "poker-chip-fill"; color: Theme.gold }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: ["", "", "Deal rummy has a table list of its own.", "Teen Patti tables open from its tile in the lobby.", "Poker tables are not open yet.", ""][scene.lobby]
            size: Theme.bodySize
        }
        Button {
            objectName: "deal-tables"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            visible: scene.lobby === 2
            text: "Deal Tables"
            kind: "gold"
            onTapped: scene.controller.OpenDealTables()
        }
    }
}
