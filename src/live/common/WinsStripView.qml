pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

Plate {
    id: view

    required property WinsStrip strip
    // By code, as WinToken takes them.
    required property var looks

    objectName: "wins"
    visible: strip.wins.count > 0
    width: row.x + row.width + 14
    height: 44
    radius: 22
    color: "#B0050A18"

    Label { x: 20; height: parent.height; text: "Last wins"; size: Theme.captionSize; color: "#DCE6EE" }
    Row {
        id: row

        x: 104
        y: 6
        spacing: 6

        Repeater { model: view.strip.wins; WinToken { looks: view.looks; pixelScale: Theme.pixelScale * view.scale } }
    }
}
