import QtQuick
import Vantorell.Ui

// A stake: it flies from its seat into the pot, and in the end to the winner.
Item {
    id: coin

    required property int index
    required property int fromSeat
    required property int toSeat
    required property string amount
    required property real spot

    property point source
    property point winner
    readonly property point rest: Qt.point(548 + spot * 184, 262 + (spot * 37 % 1) * 34)
    property real thrown
    property real paid: toSeat < 0 ? 0 : 1

    x: source.x + (rest.x - source.x) * thrown + (winner.x - rest.x) * paid
    y: source.y + (rest.y - source.y) * thrown + (winner.y - rest.y) * paid
    scale: thrown * (1 - 0.7 * paid)
    visible: paid < 1

    NumberAnimation on thrown { to: 1; duration: coin.amount ? 500 : 1000 }
    // The stakes go to the winner together, and the boot coins after them one by one.
    Behavior on paid { NumberAnimation { duration: coin.amount ? 1000 : 900 } }

    Picture { anchors.centerIn: parent; art: coin.amount ? "teenpatti/chaal-coin" : "teenpatti/boot-coin" }
    Label {
        anchors.centerIn: parent
        width: 34
        horizontalAlignment: Text.AlignHCenter
        text: coin.amount
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        heavy: true
    }
}
