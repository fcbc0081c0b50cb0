pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Aviator
import Vantorell.Ui

Plate {
    id: view

    required property AviatorPanel panel
    required property list<int> presets

    // The large control. Its figure stands under its word.
    component Action: Tappable {
        id: action

        property string kind
        property string word
        property string figure

        x: 262
        y: 10
        width: 172
        height: 130
        scale: pressed ? 0.96 : 1

        NinePatch { anchors.fill: parent; art: `ui/button-${action.kind}`; margin: 8 }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: -2 }

            Repeater {
                model: action.figure ? 2 : 1

                Label {
                    required property int index

                    width: action.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    text: index === 0 ? action.word : action.figure
                    size: index === 0 ? 28 : 32
                    fontSizeMode: Text.HorizontalFit
                    heavy: true
                    color: action.kind === "gold" ? Theme.ink : Theme.text
                }
            }
        }
    }

    width: 444
    height: 208
    radius: 20

    Rectangle { x: 10; y: 10; width: 242; height: 62; radius: 31; color: Theme.well }
    Button { objectName: "minus"; x: 10; y: 10; icon: "minus-bold"; onTapped: view.panel.minus() }
    Label {
        objectName: "amount"
        x: 78
        y: 10
        width: 106
        height: 62
        horizontalAlignment: Text.AlignHCenter
        text: view.panel.amount
        size: 30
        fontSizeMode: Text.HorizontalFit
        heavy: true
    }
    Button { objectName: "plus"; x: 188; y: 10; icon: "plus-bold"; onTapped: view.panel.plus() }
    Grid {
        x: 10
        y: 80
        columns: 2
        spacing: 4

        Repeater {
            model: view.presets.length

            Button {
                required property int index

                objectName: `preset-${text}`
                width: 119
                height: 58
                text: view.presets[index]
                onTapped: view.panel.fixedamount(view.presets[index])
            }
        }
    }

    Action {
        objectName: "bet"
        visible: view.panel.control === AviatorPanel.BetControl
        kind: "green"
        word: "Bet"
        figure: `₹${view.panel.amount}`
        onTapped: view.panel.putbetbutton()
    }
    Action {
        objectName: "cancel"
        visible: view.panel.control === AviatorPanel.CancelControl
        kind: "red"
        word: "Cancel"
        onTapped: view.panel.cancelbetbutton()
    }
    Action {
        objectName: "cash-out"
        visible: view.panel.control === AviatorPanel.RedeemControl
        kind: "gold"
        word: "Cash Out"
        figure: `₹${view.panel.payout}`
        onTapped: view.panel.reddembutton()
    }
    Toggle {
        objectName: "auto"
        x: 272
        y: 142
        width: 154
        text: "Auto"
        checked: view.panel.autoBet
        onToggled: on => view.panel.autoBet = on
    }

    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -4 }
        width: note.width + 28
        height: 32
        visible: view.panel.note !== ""
        color: Theme.valid

        Label { id: note; objectName: "note"; anchors.centerIn: parent; text: view.panel.note; size: Theme.captionSize }
    }
    Plate {
        x: 348 - width / 2
        y: -30 - 340 * view.panel.winRise
        width: win.width + 36
        height: 56
        radius: 28
        visible: view.panel.winRise < 1
        opacity: 1 - view.panel.winRise ** 2

        Label { id: win; objectName: "win"; anchors.centerIn: parent; text: view.panel.winText; size: 34; heavy: true; color: "#00FF00" }
    }
}
