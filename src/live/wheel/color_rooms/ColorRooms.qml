pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.ColorRooms
import Vantorell.Live
import Vantorell.Ui

Item {
    id: scene

    required property CPV_Socket_Manager controller

    anchors.fill: parent

    // Laid out upright, as on a phone held that way. In a landscape window the bets and the history stand side by
    // side instead, each as tall as the window.
    readonly property bool sideBySide: width > height
    readonly property real fit: sideBySide ? height / play.height : 1

    Item {
        id: play

        x: scene.sideBySide ? (scene.width - (play.width + log.width) * scene.fit) / 2 : 0
        width: 720
        height: 872
        scale: scene.fit
        transformOrigin: Item.TopLeft

        SceneHeader {
            title: "Color Prediction"
            titleWidth: 480
            subtitle: scene.controller.channel.socket.connected ? "Pick a colour, a number or a size" : "Connecting"
            onLeave: scene.controller.Disconnect()

            Button { objectName: "settings"; icon: "gear-six-fill"; onTapped: scene.controller.settings.ButtonClick() }
        }
        Plate {
            x: 20
            y: 88
            width: 680
            height: 88
            radius: 20

            Icon { x: 20; y: 22; name: "wallet-fill"; size: 44 }
            Label { x: 78; y: 13; text: "Wallet balance"; size: Theme.captionSize; color: Theme.muted }
            Label {
                objectName: "balance"
                x: 78
                y: 34
                width: 240
                height: 42
                text: `₹${scene.controller.useramount}`
                size: 34
                fontSizeMode: Text.HorizontalFit
                heavy: true
                color: Theme.gold
            }
            Button { objectName: "withdraw"; x: 336; y: 13; width: 160; text: "Withdraw"; onTapped: scene.controller.setwithdraw() }
            Button { objectName: "add-cash"; x: 506; y: 13; width: 160; text: "Add Cash"; kind: "gold"; onTapped: scene.controller.setaddcash() }
        }
        Tabs {
            objectName: "room"
            x: 20
            y: 188
            width: 680
            titles: scene.controller.roomTabs
            current: scene.controller.roomTab
            onPicked: index => scene.controller.ChooseRoom(index)
        }
        PeriodTicket { x: 20; y: 264; controller: scene.controller }
        OptionBoard { x: 20; y: 416; controller: scene.controller }
        BannerView { x: 0; y: 250; banner: scene.controller.banner }
    }
    Item {
        id: log

        x: scene.sideBySide ? play.x + play.width * scene.fit : 0
        y: scene.sideBySide ? 0 : 868
        width: 720
        height: scene.sideBySide ? scene.height / scene.fit : 412
        scale: scene.fit
        transformOrigin: Item.TopLeft

        // Beside the bets it starts level with the wallet.
        HistoryTabs { x: 20; y: scene.sideBySide ? 88 : 0; width: 680; height: parent.height - y - 16; history: scene.controller.history }
    }

    SlipPopup { controller: scene.controller }
    DetailPopup { history: scene.controller.history }
    ResultPopup { result: scene.controller.result }
    SoundPopup { popup: scene.controller.settings; audio: scene.controller.audio }
    Panel {
        objectName: "message"
        anchors.centerIn: parent
        z: 101
        width: 560
        height: 140
        visible: scene.controller.toastimage !== ""

        Label {
            anchors { fill: parent; margins: 28 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: scene.controller.toastimage
            size: 24
        }
    }
}
