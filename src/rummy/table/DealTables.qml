import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy

TableListScene {
    required property DealRoundManager controller

    tables: controller
    title: "Deal Rummy"
    art: "rummy/poster-deal"
    blurb: "Two players and a fixed number of deals. The fewest points win."
}
