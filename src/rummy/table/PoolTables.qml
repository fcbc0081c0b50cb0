import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy
import Vantorell.Ui

TableListScene {
    id: scene

    required property RummyAPIManager controller
    readonly property bool pool: controller.lobbyname === "Pool"

    tables: controller
    title: pool ? "Pool Rummy" : "Point Rummy"
    art: pool ? "rummy/poster-pool" : "rummy/poster-point"
    blurb: pool ? "Pass 100 points and you are out. The last player left takes the pool." : "One quick game, paid by the point."
    headings: pool ? ["No.", "Game", "Entry", "Online"] : ["Point Value", "Min Entry", "Max Players", "Online"]
    amounts: pool ? [2] : [0, 1]

    Tabs {
        objectName: "players"
        width: 402
        titles: ["2 Players", "6 Players"]
        current: scene.controller.players === "2" ? 0 : 1
        onPicked: index => scene.controller.playerselectbutton(index === 0 ? "2" : "6")
    }
    Tabs {
        objectName: "game"
        width: 402
        titles: ["Pool", "Point"]
        current: scene.pool ? 0 : 1
        onPicked: index => scene.controller.SetLobbyName(index === 0 ? "Pool" : "Rummy")
    }
}
