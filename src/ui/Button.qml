import QtQuick

// With an icon and no text it is round.
Tappable {
    id: button

    property string text
    property string icon
    // "gold" for the main action, "dark", "green" or "red".
    property string kind: "dark"
    property int textSize: Theme.buttonSize

    readonly property bool round: text === ""
    readonly property color foreground: !enabled ? Theme.faint : kind === "gold" ? Theme.ink : Theme.text

    implicitWidth: round ? Theme.touchSize : content.implicitWidth + 44
    implicitHeight: Theme.touchSize
    activeFocusOnTab: !round
    scale: pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: 70 } }

    NinePatch {
        anchors.fill: parent
        art: `ui/${button.round ? "round" : "button"}-${button.enabled ? button.kind : "off"}`
        corner: button.round ? 0 : 20
        margin: 8
    }
    FocusRing {}
    Row {
        id: content

        anchors { centerIn: parent; verticalCenterOffset: -2 }
        spacing: 9

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            size: button.round ? 30 : 24
            color: button.kind === "dark" && button.enabled ? Theme.gold : button.foreground
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.round
            text: button.text
            size: button.textSize
            heavy: true
            color: button.foreground
        }
    }
}
