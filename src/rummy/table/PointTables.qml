import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy

TableListScene {
    id: scene

    required property PointRummyTableManager controller

    tables: controller
    title: "Point Rummy"
    art: "rummy/poster-point"
    blurb: "One quick game. The winner is paid for every point that the others hold."

    SeatTabs { width: 400; tables: scene.controller }
}
