import QtQuick
import Vantorell.Ui
import "../panels"

// One tab of the profile popup: the children, a note, and the button that sends them.
Item {
    id: page

    property alias note: remark.text
    property alias action: submit.text
    property alias ready: submit.enabled
    default property alias fields: column.data

    signal submitted

    Column { id: column; width: page.width; spacing: 12 }
    Note { id: remark; y: column.height + 16 }
    Button { id: submit; objectName: "submit"; anchors.bottom: parent.bottom; width: page.width; kind: "gold"; onTapped: page.submitted() }
}
