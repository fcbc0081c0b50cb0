import QtQuick
import Vantorell.Ui

// A drawn number on its colour.
Rectangle {
    id: token

    required property string number
    required property string colour

    width: 36
    height: width
    radius: width / 2
    color: ({ red: Theme.danger, black: "#14111F", green: "#157F32" })[colour] ?? Theme.dusk
    border { width: Math.max(1, width / 30); color: width > 60 ? Theme.gold : Theme.edge }

    Label { anchors.centerIn: parent; text: token.number; size: token.width / 2; heavy: true }
}
