pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account

Flickable {
    id: view

    required property CategoryGrid games
    required property TileDownload tileDownload
    readonly property int category: games.category
    // A category of one row has the room for larger tiles.
    readonly property int tileWidth: games.tiles.count <= games.columns ? 268 : 172

    contentWidth: grid.width + 20
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onCategoryChanged: contentX = 0

    WheelHandler {
        onWheel: wheel => view.flick(wheel.angleDelta.y * 10, 0)
    }
    Grid {
        id: grid

        x: Math.max(0, (view.width - view.contentWidth) / 2)
        y: (view.height - height) / 2 - 2
        columns: view.games.columns
        spacing: 12

        Repeater {
            model: view.games.tiles

            GameTile {
                required property string key

                objectName: `tile-${key}`
                width: view.tileWidth
                onTapped: view.tileDownload.CheckAndDownload(key)
            }
        }
    }
}
