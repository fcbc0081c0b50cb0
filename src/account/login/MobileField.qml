import QtQuick
import Vantorell.Ui

Field {
    objectName: "mobile"
    width: parent.width
    icon: "device-mobile-fill"
    placeholder: "Mobile number"
    digitsOnly: true
    maximumLength: 15
}
