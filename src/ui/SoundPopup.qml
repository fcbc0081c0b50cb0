pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Core

// A game's settings.
PopupFrame {
    id: frame

    required property AudioManager audio

    title: "Settings"
    panelWidth: 480
    panelHeight: 272

    SoundSwitches { audio: frame.audio }
}
