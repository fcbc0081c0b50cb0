import QtQuick
import Vantorell.Ui

Field {
    objectName: "otp"
    width: parent.width
    focus: true
    icon: "shield-check-fill"
    placeholder: "One-time password"
    digitsOnly: true
    maximumLength: 8
}
