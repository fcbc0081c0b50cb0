pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

// Lies on the table only, so that the way back to the lobby stays free.
Lazy {
    id: notice

    required property RoundChannel channel

    anchors.centerIn: parent
    active: channel.reconnecting

    sourceComponent: Panel {
        objectName: "reconnecting"
        width: 460
        height: 220

        MouseArea { anchors.fill: parent }
        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 28; text: "Reconnecting"; size: 34 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 80; text: "The connection to the table was lost"; color: Theme.muted }
        Button {
            objectName: "reconnect"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 126
            text: "Try now"
            icon: "arrows-clockwise-bold"
            kind: "gold"
            onTapped: notice.channel.RequestGameStateUpdate()
        }
    }
}
