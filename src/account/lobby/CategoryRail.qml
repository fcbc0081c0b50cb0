pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

Plate {
    id: rail

    required property CategoryGrid games

    width: 116
    height: 540
    color: "#B00A0620"

    Column {
        x: 6
        y: 6

        // In the order of Category.
        Repeater {
            model: [
                { title: "All Games", icon: "squares-four-fill" },
                { title: "Rummy", icon: "cards-fill" },
                { title: "Live Cards", icon: "crown-simple-fill" },
                { title: "Wheels", icon: "poker-chip-fill" },
                { title: "Dice", icon: "dice-five-fill" },
                { title: "Quick Play", icon: "lightning-fill" }
            ]

            Tappable {
                id: tab

                required property int index
                required property var modelData
                readonly property bool selected: index === rail.games.category

                objectName: `games-${index}`
                width: 104
                height: 88
                onTapped: {
                    rail.games.audio.ButtonClick()
                    rail.games.ShowGames(index)
                }

                Rectangle { x: 16; width: 72; height: 1; visible: tab.index > 0; color: Theme.hairline }
                NinePatch { anchors.fill: parent; visible: tab.selected; art: "ui/button-gold"; margin: 8 }
                Icon { x: 36; y: 14; size: 32; name: tab.modelData.icon; color: tab.selected ? Theme.ink : "#B3A4DE" }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 51
                    text: tab.modelData.title
                    heavy: tab.selected
                    color: tab.selected ? Theme.ink : Theme.muted
                }
            }
        }
    }
}
