pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Roulette
import Vantorell.Ui

// Every bet space, named "space-<name>" without blanks. A pressed one shows the numbers that it covers, and a
// press can slide onto a neighbouring space before it lets go, so that the narrow splits and corners are easy
// to hit.
Item {
    id: cloth

    required property RouletteClient table
    // The names of the spaces that carry chips.
    property var covered: []
    property string pressedName
    property var pressedNumbers: []

    readonly property var litNames: table.lit
    readonly property var fills: ({ red: ["#D8364E", "#8E1230"], black: ["#353049", "#14111F"], green: ["#17946B", "#075C42"] })

    function press(at: point): void {
        pressedName = table.SpaceAt(at)
    }
    function release(): void {
        const name = pressedName
        pressedName = ""
        if (name !== "")
            table.ClickedSpace(name)
    }

    width: 1108
    height: 328
    onPressedNameChanged: if (pressedName === "") pressedNumbers = []

    Rectangle { anchors { fill: parent; margins: -5 } radius: 14; color: "#70030A14"; border { width: 2; color: Theme.deepGold } }
    Repeater {
        model: cloth.table.spaces

        Item {
            id: space

            required property string name
            required property var winningNumbers
            required property rect area
            required property string label
            required property string colour
            readonly property bool straight: winningNumbers.length === 1
            readonly property bool pressed: cloth.pressedName === name
            readonly property bool lit: cloth.litNames.includes(name)
            // A chip lies in the lower half of a cell that is neither wide nor tall, and its label moves up.
            readonly property bool lifted: cloth.covered.includes(name) && width <= 2 * height && height <= 2 * width

            objectName: `space-${name.replace(" ", "")}`
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            onPressedChanged: if (pressed) cloth.pressedNumbers = Array.from(winningNumbers)

            MouseArea {
                id: finger

                anchors.fill: parent
                preventStealing: true
                cursorShape: Qt.PointingHandCursor
                onPressed: mouse => cloth.press(finger.mapToItem(cloth, mouse.x, mouse.y))
                onPositionChanged: mouse => cloth.press(finger.mapToItem(cloth, mouse.x, mouse.y))
                onReleased: cloth.release()
                onCanceled: cloth.pressedName = ""
            }
            Lazy {
                anchors { fill: parent; margins: 1.5 }
                active: space.label !== ""

                sourceComponent: Rectangle {
                    id: cell

                    readonly property var fill: space.lit ? ["#FFF6D2", "#F0B945"] : cloth.fills[space.colour] ?? ["#1CFFFFFF", "#08FFFFFF"]

                    radius: 9
                    border { width: 1; color: "#A0F3CF7A" }
                    gradient: Gradient {
                        GradientStop { position: 0; color: cell.fill[0] }
                        GradientStop { position: 1; color: cell.fill[1] }
                    }

                    Rectangle {
                        anchors.fill: parent
                        visible: space.pressed || (space.straight && cloth.pressedNumbers.includes(space.winningNumbers[0]))
                        radius: 9
                        color: "#40FFF6D2"
                        border { width: 3; color: Theme.paleGold }
                    }
                    NinePatch { objectName: "lit"; anchors.fill: parent; visible: space.lit; art: "ui/highlight"; corner: 24; margin: 20 }
                    // A wide cell keeps its right end, 48 across, for the chips.
                    Label {
                        anchors {
                            centerIn: parent
                            horizontalCenterOffset: space.width > 2 * space.height ? Math.min(0, space.width / 2 - 52 - width / 2) : 0
                            verticalCenterOffset: space.lifted ? 17 - space.height / 2 : 0
                        }
                        text: space.label
                        size: (space.straight ? 30 : 22) - (space.lifted ? 6 : 0)
                        heavy: true
                        color: space.lit ? Theme.ink : Theme.text
                        Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                    }
                }
            }
        }
    }
}
