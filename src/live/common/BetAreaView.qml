import QtQuick
import Vantorell.Live
import Vantorell.Ui

// The live half of a betting area, laid over the one baked into the background: the tap (named "bet-<code>"), where
// coins land, the total, the player's stake (named "own-<code>") and the winner's light.
Tappable {
    id: view

    required property LiveTable table
    required property int index
    // Of the band at the top, which holds the total.
    property int band: 56
    // For a small area: the total goes to the foot, beside the player's stake.
    property bool compact: false
    property bool labelled: true
    // The winner's light of an area that is no rounded rectangle.
    property string light
    // Where the centres of the coins come to lie.
    property rect landing: Qt.rect(28, band + 24, width - 56, height - band - (compact ? 78 : 96))
    // For an area with a layout of its own.
    property alias total: totalLabel
    property alias stake: stakeTag

    readonly property BetArea area: table.board.area(index)

    objectName: `bet-${area.code}`
    onTapped: table.ClickedArea(index)

    Rectangle { anchors.fill: parent; radius: 24; visible: !view.light && (view.pressed || view.area.lit); color: "#28FFF6D2" }
    NinePatch { anchors.fill: parent; visible: !view.light && view.area.lit; art: "ui/highlight"; corner: 30; margin: 20 }
    Picture { anchors.centerIn: parent; visible: view.pressed || view.area.lit; opacity: view.area.lit ? 1 : 0.4; art: view.light }
    Item {
        objectName: `area-${view.index}`
        x: view.landing.x
        y: view.landing.y
        width: view.landing.width
        height: view.landing.height
    }
    Label {
        id: totalLabel

        visible: view.labelled
        x: view.compact ? 12 : view.width - width - 18
        y: view.compact ? view.height - 34 : 0
        height: view.compact ? 28 : view.band
        text: `₹${view.area.total}`
        size: view.compact ? Theme.captionSize : Theme.buttonSize
        heavy: true
    }
    StakeTag {
        id: stakeTag

        objectName: `own-${view.area.code}`
        visible: view.labelled
        x: view.compact ? view.width - width - 8 : (view.width - width) / 2
        y: view.height - height - (view.compact ? 7 : 10)
        amount: view.area.own
        compact: view.compact
    }
}
