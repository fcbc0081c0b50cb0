pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.CardRoom
import Vantorell.TeenPatti
import Vantorell.Ui

TableScene {
    id: scene

    required property TeenPattiSocketManager controller
    readonly property TeenPattiSeat own: controller.myself as TeenPattiSeat
    readonly property bool myTurn: own.timerShown
    // By seat number: where a player's coins come from, which for the others is their portrait, and where the cards lie.
    readonly property var portraits: [Qt.point(640, 600), Qt.point(116, 400), Qt.point(270, 150), Qt.point(1010, 150), Qt.point(1164, 400)]
    readonly property var hands: [[640, 500], [262, 440], [408, 222], [872, 222], [1018, 440]]
    readonly property var timerInks: ({ green: Theme.green, yellow: "#FFEB04", red: Theme.red })
    readonly property color timeColor: timerInks[controller.timerColour]

    table: controller
    title: "Teen Patti"
    background: "teenpatti/table"
    badgeX: 20

    popups: [
        FaceOff { table: scene.controller },
        Item {
            objectName: "reconnecting"
            anchors.fill: parent
            visible: scene.controller.disconnected

            Shade {}
            Question {
                y: 250
                title: "Reconnecting"
                text: "The connection to the table was lost"

                Button { objectName: "to-lobby"; text: "Back to Lobby"; kind: "gold"; onTapped: scene.controller.leave() }
            }
        }
    ]

    Row {
        anchors { right: parent.right; rightMargin: 96 }
        y: 28
        spacing: 8

        Repeater {
            model: scene.controller.limits

            TableTag {
                required property string modelData

                text: modelData
                size: Theme.captionSize
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        spacing: 18

        Label { text: scene.controller.tableIdText; size: Theme.captionSize }
        Label { objectName: "socket-timer"; text: scene.controller.sockettimertext; size: Theme.captionSize; color: Theme.muted }
    }
    TableTag { objectName: "pot"; anchors.horizontalCenter: parent.horizontalCenter; y: 166; text: `Pot  ₹${scene.controller.pot}`; size: Theme.walletSize; textColor: Theme.gold }

    Repeater {
        model: scene.controller.seats

        Item {
            id: chair

            required property int index
            required property TeenPattiSeat place

            objectName: `seat-${index}`

            TableSeatView {
                x: scene.portraits[chair.index].x - 56
                y: scene.portraits[chair.index].y - 36
                visible: chair.index > 0
                place: chair.place
                seconds: scene.controller.chaaltimer
                turnTime: scene.controller.turnTime
                ringColor: scene.timeColor
                dialShown: scene.controller.turnDialShown
                packedText: `₹${chair.place.wallet}`
                dialOnRight: chair.index > 2
                waitingShown: chair.place.occupied && chair.place.waiting && !waitingPanel.visible
            }
            SeatCards {
                x: scene.hands[chair.index][0]
                y: scene.hands[chair.index][1]
                seat: chair.place
                dealer: Qt.point(640, 130)
                size: chair.index === 0 ? 1.1 : 0.6
                pot: Qt.point(640 - x, 262 - y)
            }
        }
    }
    Repeater {
        model: scene.controller.coins

        PotCoin { source: scene.portraits[fromSeat]; winner: scene.portraits[Math.max(toSeat, 0)] }
    }

    TableTag { objectName: "hand-label"; x: 780; y: 530; visible: text !== ""; text: scene.controller.typetext; size: 20; textColor: Theme.gold }
    Button {
        objectName: "see"
        x: 780
        y: 520
        visible: scene.controller.canSee
        text: "See"
        icon: "eye-fill"
        kind: "green"
        onTapped: scene.controller.SeeGame()
    }
    Panel {
        id: waitingPanel

        objectName: "waiting"
        x: 420
        y: 400
        width: 440
        height: 160
        visible: scene.controller.waiting || scene.controller.countdown > 0

        Title { x: 20; y: 24; width: 400; centred: true; text: scene.controller.countdown || "Get Ready"; size: 60 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 108; text: "The next game is about to start"; size: 20; color: Theme.muted }
    }

    TurnDial { x: 270; y: 642; visible: scene.myTurn && scene.controller.turnDialShown; seconds: scene.controller.chaaltimer; total: scene.controller.turnTime; ringColor: scene.timeColor }
    Label { objectName: "prompt"; x: 346; y: 658; visible: scene.myTurn; text: "Your turn"; size: Theme.buttonSize; heavy: true; color: Theme.gold }
    Label { objectName: "sitting-out"; x: 280; y: 660; visible: scene.own.waiting && !waitingPanel.visible; text: "Waiting for the next game"; size: Theme.bodySize; color: Theme.muted }
    Row {
        id: moves

        anchors { right: parent.right; rightMargin: 20 }
        y: 642
        visible: !scene.controller.sideShowAsked
        enabled: scene.myTurn
        spacing: 12

        Button { objectName: "pack"; width: 130; text: "Pack"; kind: "red"; onTapped: scene.controller.CALL_Pack() }
        Button { objectName: "side-show"; width: 160; visible: scene.controller.offersSideShow; text: "Side Show"; onTapped: scene.controller.GameSideShow() }
        Button { objectName: "show"; width: 160; visible: !scene.controller.offersSideShow; text: "Show"; onTapped: scene.controller.ShowGame() }
        Button { objectName: "doubled"; width: 230; text: `2x ${scene.own.play}  ${scene.controller.doubledStake}`; kind: "green"; onTapped: scene.controller.Chaal(true) }
        Button { objectName: "stake"; width: 210; text: `${scene.own.play}  ${scene.controller.stake}`; kind: "gold"; onTapped: scene.controller.Chaal(false) }
    }

    // The question takes the place of the moves, so that the table stays in sight.
    Plate {
        objectName: "side-show-request"
        x: 268
        y: 636
        width: 992
        height: 78
        visible: scene.controller.sideShowAsked
        radius: 22
        border { width: 2; color: Theme.gold }

        Column {
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label { text: "Side Show"; size: Theme.buttonSize; heavy: true; color: Theme.gold }
            Label { text: `${scene.controller.sideShowAsker || "A player"} asks to compare cards with you`; size: Theme.captionSize; color: Theme.muted }
        }
        Row {
            anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
            spacing: 12

            Button { objectName: "refuse"; width: 190; text: "Refuse"; kind: "red"; onTapped: scene.controller.slideshowno() }
            Button { objectName: "accept"; width: 190; text: "Accept"; kind: "green"; onTapped: scene.controller.slideshowyes() }
        }
    }
}
