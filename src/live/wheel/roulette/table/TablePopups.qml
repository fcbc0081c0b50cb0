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
        panelHeight: 348

        Item {
            Tabs {
                id: tabs

                objectName: "numbers"
                width: parent.width
                titles: ["Last Rounds", "At This Table"]
                onPicked: index => current = index
            }
            Grid {
                y: tabs.height + 16
                columns: 10
                spacing: 10

                Repeater { model: tabs.current === 0 ? popups.table.lastwinningprediction : popups.table.results; NumberToken { width: 60 } }
            }
            Question { y: tabs.height + 40; visible: tabs.current === 1 && popups.table.results.count === 0; text: "No round has ended since you sat down" }
        }
    }
    PopupFrame {
        popup: popups.table.settings
        title: "Settings"
        panelWidth: 480
        panelHeight: 336

        Column {
            spacing: 8

            Toggle {
                objectName: "music"
                width: parent.width
                text: "Music"
                icon: "music-notes-fill"
                checked: popups.table.audio.musicOn
                onToggled: on => popups.table.sound.OnMusicToggleChanged(on)
            }
            VolumeSlider { width: parent.width; visible: popups.table.sound.volumeSlider; sound: popups.table.sound }
            Toggle {
                objectName: "sound"
                width: parent.width
                text: "Sound"
                icon: "speaker-high-fill"
                checked: popups.table.audio.soundOn
                onToggled: on => popups.table.audio.OnSoundToggleChanged(on)
            }
        }
    }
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
                Button { objectName: "lobby"; anchors.horizontalCenter: parent.horizontalCenter; y: 126; text: "Back to Lobby"; kind: "gold"; onTapped: popups.leave() }
            }
        }
    }
}
