import QtQuick
import Vantorell.Ui

// The frame of the login scene's forms; the children are its rows.
FocusScope {
    id: form

    property string title
    property string note
    property bool canGoBack: false
    default property alias rows: column.data

    signal back

    implicitHeight: column.y + column.height + 24
    focus: true

    Panel { anchors.fill: parent }
    Title { x: 84; y: 20; width: parent.width - 168; text: form.title; size: 34; centred: true }
    Rule { x: 32; y: 80; width: parent.width - 64 }
    Button { objectName: "back"; x: 12; y: 10; visible: form.canGoBack; icon: "caret-left-bold"; onTapped: form.back() }
    Column {
        id: column

        x: 36
        y: 100
        width: parent.width - 72
        spacing: 12

        Label { width: parent.width; height: 36; visible: text !== ""; horizontalAlignment: Text.AlignHCenter; text: form.note; color: Theme.muted }
    }
}
