import QtQuick

// A line of input that shows `value` and reports what the player makes of it:
//     Field { value: form.name; onEdited: text => form.name = text }
// Children go to its right end.
FocusScope {
    id: field

    property string value
    property string placeholder
    property string icon
    property bool masked: false
    property bool digitsOnly: false
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    readonly property alias text: input.text
    default property alias trailing: tail.data

    signal edited(string text)
    signal accepted

    implicitWidth: 360
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: input.readOnly ? Theme.plate : Theme.well
        border { width: input.activeFocus ? 2 : 1; color: input.activeFocus ? Theme.gold : Theme.edge }
    }
    Icon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: field.icon
        size: 26
    }
    TextInput {
        id: input

        anchors { fill: parent; rightMargin: Math.max(tail.width, 18); leftMargin: field.icon ? 58 : 18 }
        focus: true
        activeFocusOnTab: !readOnly
        clip: true
        text: field.value
        color: readOnly ? Theme.muted : Theme.text
        selectionColor: Theme.deepGold
        selectedTextColor: Theme.ink
        selectByMouse: true
        font { family: Theme.font; pixelSize: 20; weight: Font.Bold }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
        validator: RegularExpressionValidator { regularExpression: field.digitsOnly ? /[0-9]*/ : /.*/ }
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()

        Label {
            anchors.fill: parent
            visible: input.text === ""
            text: field.placeholder
            size: 20
            color: Theme.faint
        }
    }
    Row {
        id: tail

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    }
}
