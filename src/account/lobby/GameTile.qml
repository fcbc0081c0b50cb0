pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Core
import Vantorell.Ui

Tappable {
    id: tile

    required property string art
    required property bool comingSoon
    required property GroupDownload download

    height: width * 210 / 172
    scale: pressed ? 0.97 : 1

    Picture { anchors.fill: parent; art: `lobby/${tile.art}`; mipmap: true; opacity: tile.download.shown ? 180 / 255 : 1 }
    Plate {
        x: 8
        y: 8
        width: 104
        height: 26
        radius: 8
        visible: tile.comingSoon

        Label { anchors.centerIn: parent; text: "Coming Soon"; size: Theme.badgeSize; heavy: true; color: Theme.gold }
    }
    Lazy {
        anchors { fill: parent; margins: 10; bottomMargin: tile.height * 0.31 }
        active: tile.download.shown

        sourceComponent: Rectangle {
            objectName: "download"
            radius: 12
            color: "#D905020F"

            Ring {
                anchors { centerIn: parent; verticalCenterOffset: -13 }
                width: 84
                height: 84
                value: tile.download.progress

                Icon { anchors.centerIn: parent; name: "download-simple-bold"; size: 34 }
            }
            Label { anchors { centerIn: parent; verticalCenterOffset: 46 } text: tile.download.label; size: Theme.badgeSize }
        }
    }
}
