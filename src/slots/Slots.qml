pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Slots
import Vantorell.Ui

Item {
    id: scene

    required property SlotManager controller

    anchors.fill: parent

    Picture { art: "slots/cabinet" }
    SceneHeader {
        title: "Slots"
        subtitle: scene.controller.roundId ? `Round ${scene.controller.roundId}` : "Connecting"
        onLeave: scene.controller.Leave()

        Button { objectName: "settings"; icon: "gear-six-fill"; onTapped: scene.controller.settings.ButtonClick() }
    }

    Meter {
        x: 36
        y: 258
        caption: scene.controller.online ? "Bets close in" : "Bets closed"

        Label { objectName: "timer"; anchors.centerIn: parent; text: scene.controller.timertext; scale: scene.controller.timerScale; size: 56; heavy: true }
    }
    Meter {
        x: 1084
        y: 188
        caption: "Your bet"

        Title { objectName: "bet-amount"; anchors.fill: parent; centred: true; text: `₹${scene.controller.betAmount || 0}`; size: 40 }
    }
    Meter {
        x: 1084
        y: 340
        caption: "Win"

        Title { objectName: "win-amount"; anchors.fill: parent; centred: true; text: `₹${scene.controller.winWalletText}`; size: 40 }
    }

    ReelWindow { x: 270; y: 150; slot: scene.controller.slot }
    PlayerBadge { x: 16; y: 632; player: scene.controller.player; wallet: scene.controller.player.storedWallet }
    BetConsole { x: 400; y: 632; game: scene.controller }

    ResultRibbon { objectName: "won"; scale: scene.controller.winPopupScale; art: "ui/ribbon-open"; text: `You Won ₹${scene.controller.winWalletText}`; celebrates: true }
    ResultRibbon { objectName: "lost"; scale: scene.controller.losePopupScale; art: "ui/ribbon-closed"; text: "No Win This Time" }
    Picture {
        objectName: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -400 + 670 * scene.controller.bannerDrop
        visible: scene.controller.bannerDrop > 0
        art: "ui/ribbon-open"

        Title { anchors.centerIn: parent; text: "Place BET"; size: 60 }
    }
    SoundPopup { popup: scene.controller.settings; audio: scene.controller.audio }
}
