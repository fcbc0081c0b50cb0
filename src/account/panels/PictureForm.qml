import QtQuick
import Vantorell.Account
import Vantorell.Ui

// A form that goes with a picture: its fields (the children) on the left, the picker on the right.
Item {
    id: form

    required property PictureSlot slot
    property alias prompt: picker.prompt
    property alias action: submit.text
    default property alias fields: column.data

    signal submitted

    Column { id: column; width: (form.width - 24) * 0.55; spacing: 12 }
    PicturePicker {
        id: picker

        objectName: "picker"
        anchors { left: column.right; right: parent.right; top: parent.top; bottom: submit.top; leftMargin: 24; bottomMargin: 20 }
        slot: form.slot
    }
    Button {
        id: submit

        objectName: "submit"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 360
        kind: "gold"
        onTapped: form.submitted()
    }
}
