pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Roulette
import Vantorell.Ui
import ".."

Item {
    id: popups

    required property RouletteManager table

    component Question: Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; size: 20; color: Theme.muted }

    function leave(): void {
        table.audio.ButtonClick()
        table.Disconnect()
    }

    anchors.fill: parent

    WinBurst { objectName: "win-popup"; x: 640; y: 390; shown: popups.table.winPopup; art: "roulette/trophy"; text: `You won ${popups.table.winresulttext}` }
    PopupFrame {
        popup: popups.table.history
        title: "Recent Numbers"
        panelWidth: 760
        panelHeight: 280

        Grid {
            topPadding: 8
            columns: 10
            spacing: 10

            Repeater { model: popups.table.lastwinningprediction; NumberToken { width: 60 } }
        }
    }
    SoundPopup { popup: popups.table.settings; audio: popups.table.audio }
    PopupFrame {
        popup: popups.table.exitPanel
        title: "Leave Table"
        panelWidth: 520
        panelHeight: 264

        Item {
            Question { y: 8; text: "Do you want to leave this table?" }
            Button { objectName: "stay"; y: 68; width: 220; text: "Stay"; onTapped: popups.table.exitPanel.CloseAnimation() }
            Button { objectName: "confirm"; x: 236; y: 68; width: 220; text: "Leave"; kind: "gold"; onTapped: popups.leave() }
        }
    }
    Lazy {
        anchors.fill: parent
        z: 101
        active: popups.table.disconnected

        sourceComponent: Item {
            Shade {}
            Panel {
                objectName: "reconnecting"
                anchors.centerIn: parent
                width: 480
                height: 220

                Title { anchors.horizontalCenter: parent.horizontalCenter; y: 28; text: "Disconnected"; size: 34 }
                Question { y: 80; text: "The connection to the table was lost" }
                Button { anchors.horizontalCenter: parent.horizontalCenter; y: 126; text: "Back to Lobby"; kind: "gold"; onTapped: popups.leave() }
            }
        }
    }
}
