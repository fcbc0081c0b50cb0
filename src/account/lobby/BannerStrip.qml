pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

// The server's banners, side by side. Only the player moves them.
Item {
    id: strip

    required property BannerManager banners

    height: 96

    // Holds the place until the first banner has come.
    Plate {
        width: strip.width - 20
        height: strip.height
        visible: list.count === 0
        border.color: Theme.hairline

        Icon { anchors.centerIn: parent; name: "lotus"; size: 48; opacity: 0.4 }
    }
    ListView {
        id: list

        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 12
        rightMargin: 20
        clip: true
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        model: strip.banners.app_banner

        delegate: Plate {
            id: banner

            required property int index
            required property var picture

            objectName: `banner-${index}`
            width: 540
            height: strip.height

            SpriteView { anchors.fill: parent; image: banner.picture; radius: 16 }
            Picture { art: "lobby/banner-edge" }
        }
    }
}
