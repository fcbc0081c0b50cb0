import QtQuick
import Vantorell.Ui

// A deposit address in full, beside the button that copies it.
Plate {
    id: line

    property alias address: label.text

    signal copy

    height: 80
    color: Theme.well

    Label {
        id: label

        objectName: "address"
        anchors { fill: parent; leftMargin: 16; rightMargin: 84 }
        size: Theme.captionSize
        wrapMode: Text.WrapAnywhere
        fontSizeMode: Text.Fit
    }
    Button { objectName: "copy"; x: line.width - 72; y: 8; enabled: line.address !== ""; icon: "copy-fill"; onTapped: line.copy() }
}
