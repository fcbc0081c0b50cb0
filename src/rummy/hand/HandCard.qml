import QtQuick
import Vantorell.Rummy

// One of the player's cards. It slides to its `home`, and while it is held it sticks to the pointer.
Item {
    id: card

    required property int cardId
    required property string code
    required property int place
    required property int slot
    required property int group
    required property bool covered
    required property bool faceUp
    required property bool joker
    required property bool cardup

    property point home
    property bool held: false
    property bool followTween: false
    property bool dealing: false
    property int slideTime
    property int dealTime

    readonly property int moveTime: held ? 100 : dealing ? dealTime : slideTime
    readonly property int moveEasing: held ? Easing.OutSine : dealing ? Easing.BezierSpline : Easing.Linear

    readonly property bool inRow: place === RummyHand.InHand || place === RummyHand.Declaring

    signal tapped
    signal dropped(point at)

    objectName: `card-${code}`
    x: home.x
    y: home.y
    z: held || slide.running ? 20 + slot : slot + 1
    width: 104
    height: 146
    visible: place !== RummyHand.Sent

    onHeldChanged: {
        if (held) return
        x = Qt.binding(() => home.x)
        y = Qt.binding(() => home.y)
    }
    // Held, it follows the pointer over a tenth of a second, each move taking over from the last. Dealt, it eases
    // in and out by 3t² - 2t³ (the curve comes first, for it sets the type too); otherwise it slides at an even pace.
    Behavior on x { enabled: !card.held || card.followTween; NumberAnimation { duration: card.moveTime; easing { bezierCurve: [1 / 3, 0, 2 / 3, 1, 1, 1]; type: card.moveEasing } } }
    Behavior on y { enabled: !card.held || card.followTween; NumberAnimation { id: slide; duration: card.moveTime; easing { bezierCurve: [1 / 3, 0, 2 / 3, 1, 1, 1]; type: card.moveEasing } } }

    RummyCard {
        face: card.code
        turn: card.faceUp ? 180 : 0
        covered: card.covered && card.inRow && !card.held
        badged: card.joker
        glow: card.cardup ? "gold" : ""
        scale: card.inRow ? 1 : 0.88
        Behavior on turn { NumberAnimation { duration: 180 } }
        Behavior on scale { NumberAnimation { duration: 200 } }

        Rectangle { anchors.fill: parent; visible: card.cardup; radius: 10; color: "#747474"; opacity: 0.35 }
    }
    MouseArea {
        id: area

        property point grip

        anchors.fill: parent
        cursorShape: card.held ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => grip = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            // A finger is never quite still: a tap may wander a little.
            if (!card.held && Math.hypot(mouse.x - grip.x, mouse.y - grip.y) < 8) return
            const at = area.mapToItem(card.parent, mouse.x, mouse.y)
            card.held = true
            card.x = at.x - grip.x
            card.y = at.y - grip.y
        }
        onReleased: mouse => {
            if (!card.held) return card.tapped()
            const at = area.mapToItem(card.parent, mouse.x, mouse.y)
            card.dropped(at)
            card.held = false
        }
        onCanceled: card.held = false
    }
}
