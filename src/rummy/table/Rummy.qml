pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.CardRoom
import Vantorell.Rummy
import Vantorell.Ui
import "../hand"

TableScene {
    id: scene

    required property RummyTable controller
    readonly property RummyHand hand: controller.hand
    // The corners of the other players' seats, by seat number.
    readonly property var spots: controller.seats.count === 2 ? [[0, 0], [584, 36]]
                                 : [[0, 0], [54, 232], [244, 88], [584, 36], [924, 88], [1114, 232]]

    function seatCentre(seat: int): point { return Qt.point(spots[seat][0] + 56, spots[seat][1] + 36) }

    table: controller
    title: controller.title
    background: "rummy/table"
    badgeX: 396

    buttons: [
        Button { objectName: "points"; visible: scene.controller.keepsPoints; icon: "chart-bar-fill"; onTapped: scene.controller.showpoints() },
        Button { objectName: "invite"; icon: "share-network-fill"; onTapped: scene.controller.OnInviteButtonClick() }
    ]
    popups: [
        ResultsPanel { table: scene.controller },
        PointsPopup { table: scene.controller },
        TableTag { objectName: "disconnected"; x: 760; y: 22; visible: scene.controller.disconnected; text: "Disconnected"; size: 22; color: Theme.danger }
    ]

    Repeater {
        model: scene.controller.seats

        TableSeatView {
            id: seat

            required property int index

            objectName: `seat-${index}`
            x: scene.spots[index][0]
            y: scene.spots[index][1]
            visible: index > 0
            seconds: scene.controller.chaaltimer
            turnTime: scene.controller.turnTime
            packedText: "Dropped"
            dialOnRight: index === 5

            Picture { x: seat.dialOnRight ? -52 : 92; y: 6; visible: !seat.place.waiting && !seat.place.packed; art: "rummy/held" }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 384
        visible: scene.hand.canplay
        spacing: 10

        HandMark { text: "Pure Sequence"; lit: scene.hand.puresequencetick }
        HandMark { text: "Impure Sequence"; lit: scene.hand.sequencetick }
        HandMark { text: "All Groups Valid"; lit: scene.hand.scoretick }
    }

    Button {
        objectName: "drop"
        x: 20
        y: 642
        width: 150
        text: "Drop"
        kind: "red"
        enabled: scene.controller.canDrop
        onTapped: scene.controller.API_CALL_pack_game()
    }
    Button { objectName: "declare-back"; x: 182; y: 642; width: 190; visible: scene.controller.canDeclareBack; text: "Declare"; kind: "gold"; onTapped: scene.controller.API_CALL_declareBack() }
    Column {
        x: 190
        y: 650
        visible: !scene.controller.canDeclareBack

        Label { objectName: "game-id"; text: scene.controller.gameidtext; size: Theme.captionSize; color: Theme.muted }
        Label { objectName: "socket-timer"; text: scene.controller.sockettimertext; size: Theme.captionSize; color: Theme.muted }
    }
    TurnDial { x: 648; y: 642; visible: scene.controller.myself.timerShown; seconds: scene.controller.chaaltimer; total: scene.controller.turnTime }
    Column {
        objectName: "prompt"
        x: scene.controller.myself.timerShown ? 726 : 660
        y: 649

        Label { text: scene.controller.prompt; size: Theme.buttonSize; heavy: true; color: Theme.gold }
        Label { text: scene.controller.hint; size: Theme.captionSize }
    }
    Button { objectName: "group"; x: 950; y: 642; width: 150; text: "Group"; kind: "gold"; enabled: scene.hand.canGroup; onTapped: scene.hand.clickedgroupbutton() }
    Button { objectName: "discard"; x: 1112; y: 642; width: 150; text: "Discard"; kind: "green"; enabled: scene.hand.canDiscard; onTapped: scene.hand.clickeddiscard() }

    HandView { id: handView; hand: scene.hand }
    Flight { id: drawFlight; Card { anchors.centerIn: parent; scale: 0.88 - 0.5 * drawFlight.progress } }
    Flight { id: discardFlight; Card { anchors.centerIn: parent; scale: 0.38 + 0.5 * discardFlight.progress } }
    Connections {
        function onCardDrawn(seat: int, fromOpenPile: bool) {
            drawFlight.fly(fromOpenPile ? handView.openCentre : handView.deckCentre, scene.seatCentre(seat))
        }
        function onCardDiscarded(seat: int) { discardFlight.fly(scene.seatCentre(seat), handView.openCentre) }

        target: scene.controller
    }

    TableTag { objectName: "warning"; anchors.horizontalCenter: parent.horizontalCenter; y: 380; visible: text !== ""; text: scene.hand.warning; size: 22; textColor: Theme.gold }
    Panel {
        objectName: "waiting"
        x: 400
        y: 420
        width: 480
        height: 160
        visible: scene.controller.waiting

        Title { x: 20; y: 24; width: 440; centred: true; text: scene.controller.join || "Get Ready"; size: 60 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 108; text: "Waiting for the game to start"; size: 20; color: Theme.muted }
    }
    Panel {
        objectName: "declare-dialog"
        x: 916
        y: 192
        width: 344
        height: 180
        visible: scene.hand.finished

        Title { x: 20; y: 26; width: 304; centred: true; text: "Declare your hand?" }
        Button { objectName: "declare-no"; x: 24; y: 88; width: 140; text: "No"; onTapped: scene.hand.finishno() }
        Button { objectName: "declare-yes"; x: 180; y: 88; width: 140; text: "Yes"; kind: "gold"; onTapped: scene.hand.Finishyes() }
    }
}
