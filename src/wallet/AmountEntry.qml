import QtQuick
import Vantorell.Ui

// A field for whole rupees, named "amount", and the button that acts on it, named "submit".
Row {
    id: entry

    property alias value: field.value
    property alias action: submit.text

    signal edited(string text)
    signal submitted

    spacing: 12

    Field {
        id: field

        objectName: "amount"
        width: entry.width - submit.width - entry.spacing
        icon: "currency-inr-bold"
        placeholder: "Enter an amount"
        digitsOnly: true
        maximumLength: 9
        onEdited: text => entry.edited(text)
        onAccepted: entry.submitted()
    }
    Button { id: submit; objectName: "submit"; width: 216; kind: "gold"; onTapped: entry.submitted() }
}
