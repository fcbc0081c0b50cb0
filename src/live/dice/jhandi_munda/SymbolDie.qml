pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.JhandiMunda
import Vantorell.Ui

// A cube, centred on this item's position.
Item {
    id: view

    required property DiceController die

    visible: die.shown

    Picture { anchors { centerIn: parent; verticalCenterOffset: 14 } art: "jhandi_munda/shadow" }
    Repeater {
        model: view.die.faces

        Item {
            id: face

            required property int symbol
            required property matrix4x4 placing
            required property real facing

            visible: facing > 0
            transform: Matrix4x4 { matrix: face.placing }

            Picture {
                anchors.centerIn: parent
                mipmap: true
                antialiasing: true
                art: `jhandi_munda/face-${face.symbol}`

                Rectangle { anchors.fill: parent; radius: 5; color: "#3C1305"; opacity: Math.max(0, 0.8 - face.facing) * 0.6 }
            }
        }
    }
}
