import QtQuick
import QtQuick.Dialogs

FileDialog {
    id: dialog

    signal answered(url file)

    title: "Choose a picture"
    nameFilters: ["Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"]
    onAccepted: dialog.answered(dialog.selectedFile)
    onRejected: dialog.answered("")
}
