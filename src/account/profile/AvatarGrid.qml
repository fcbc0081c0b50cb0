pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

GridView {
    id: grid

    required property ProfileForm form

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cellWidth: Math.floor(width / 4)
    cellHeight: 146
    model: form.avatars

    delegate: Tappable {
        id: choice

        required property int index
        required property var picture
        readonly property bool chosen: index === grid.form.selectedavatar

        objectName: `avatar-${index}`
        width: grid.cellWidth
        height: grid.cellHeight
        onTapped: grid.form.selectedavatar = index

        Avatar { anchors.centerIn: parent; width: 120; image: choice.picture; opacity: choice.chosen ? 0.5 : 1 }
        Rectangle {
            anchors.centerIn: parent
            width: 52
            height: 52
            radius: 26
            visible: choice.chosen
            color: Theme.valid
            border { width: 2; color: Theme.hint }

            Icon { anchors.centerIn: parent; name: "check-bold"; color: Theme.text }
        }
    }

    Label { parent: grid; anchors.centerIn: parent; visible: grid.count === 0; text: "There are no avatars yet"; size: 20; color: Theme.muted }
}
