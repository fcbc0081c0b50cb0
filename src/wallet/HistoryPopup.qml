pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Ui
import Vantorell.Wallet

PopupFrame {
    id: frame

    required property GameHistory manager

    popup: manager.popup
    title: "Game History"
    panelWidth: 1080
    panelHeight: 620

    Item {
        // The games, in a well of their own. Where more of them lie beyond an end, that end fades out.
        Plate {
            id: rail

            width: 290
            height: parent.height
            color: Theme.well

            Flickable {
                id: games

                anchors { fill: parent; margins: 4 }
                contentHeight: column.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: column

                    topPadding: 6
                    bottomPadding: 6

                    Repeater {
                        model: frame.manager.buttons

                        Tappable {
                            id: game

                            required property string name
                            required property string title
                            readonly property bool chosen: name === frame.manager.chosen

                            objectName: `game-${name}`
                            width: games.width
                            height: 66
                            onTapped: frame.manager.ClickButton(name)

                            Item {
                                anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 3; bottomMargin: 3 }
                                scale: game.chosen ? 1.05 : 0.9

                                NinePatch { anchors.fill: parent; art: game.chosen ? "ui/button-gold" : "ui/button-dark"; margin: 8; opacity: game.chosen ? 1 : 0.5 }
                                Label { anchors { centerIn: parent; verticalCenterOffset: -2 } text: game.title; size: 20; heavy: true; color: game.chosen ? Theme.ink : Theme.text }
                            }
                        }
                    }
                }
            }
            Rectangle {
                anchors { left: games.left; right: games.right; top: games.top }
                height: 36
                visible: !games.atYBeginning
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.well }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            Rectangle {
                anchors { left: games.left; right: games.right; bottom: games.bottom }
                height: 36
                visible: !games.atYEnd
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Theme.well }
                }
            }
            ScrollMark { view: games }
        }
        Title { id: heading; objectName: "game-title"; x: bets.x + 18; text: frame.manager.gameTitle }
        Label {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: heading.verticalCenter }
            text: frame.manager.gameNote
            color: Theme.muted
        }
        RecordList {
            id: bets

            anchors { fill: parent; leftMargin: rail.width + 20; topMargin: 40 }
            table: frame.manager.list
            titles: ["No.", frame.manager.bettext, "Won (commission)", "Date"]
            weights: [1, 2, 3, 1.6]
            tinted: 2
            emptyText: "You have not played this game yet"
            emptyIcon: "clock-counter-clockwise-bold"
        }
    }
}
