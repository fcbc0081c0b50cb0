import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy
import Vantorell.Ui

TableListScene {
    id: scene

    required property PointRummyTableManager controller

    tables: controller
    title: "Point Rummy"
    art: "rummy/poster-point"
    blurb: "One quick game. The winner is paid for every point that the others hold."
    headings: ["Point Value", "Min Entry", "Max Players", "Online"]
    amounts: [0, 1]

    Tabs {
        objectName: "players"
        width: 400
        titles: ["2 Players", "6 Players"]
        current: scene.controller.players === "2" ? 0 : 1
        onPicked: index => index === 0 ? scene.controller.ChooseTwoPlayers() : scene.controller.ChooseSixPlayers()
    }
}
