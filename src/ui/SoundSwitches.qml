import QtQuick
import Vantorell.Core

Column {
    id: switches

    required property AudioManager audio

    spacing: 8

    Toggle {
        objectName: "music"
        width: parent.width
        text: "Music"
        icon: "music-notes-fill"
        checked: switches.audio.musicOn
        onToggled: on => switches.audio.OnMusicToggleChanged(on)
    }
    Toggle {
        objectName: "sound"
        width: parent.width
        text: "Sound"
        icon: "speaker-high-fill"
        checked: switches.audio.soundOn
        onToggled: on => switches.audio.OnSoundToggleChanged(on)
    }
}
