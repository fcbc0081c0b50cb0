import QtQuick

// Every text of the app. Plain, because many come from the server or from other players.
Text {
    property int size: Theme.bodySize
    property bool heavy: false

    color: Theme.text
    font.family: Theme.font
    font.pixelSize: size
    font.weight: heavy ? Font.Black : Font.Bold
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
