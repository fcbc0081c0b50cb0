import QtQuick
import Vantorell.Account
import Vantorell.Ui

Item {
    id: header

    required property Profile lobby
    // The player keeps to the window's left edge and the buttons to its right, however wide it is.
    required property real overhang

    signal addCash
    signal withdraw

    Picture { art: "lobby/header" }
    Tappable {
        objectName: "open-profile"
        x: 20 - header.overhang
        y: 10
        width: 224
        height: 64
        onTapped: header.lobby.details.Open()

        Avatar { width: 64; image: header.lobby.player.profile_image }
        Label { objectName: "player-name"; x: 76; y: 6; width: parent.width - x; text: header.lobby.player.name; size: Theme.buttonSize; heavy: true }
        Label { x: 76; y: 36; width: parent.width - x; text: `ID :${header.lobby.player.userId}`; size: Theme.captionSize; color: Theme.muted }
    }
    Plate {
        x: 486
        y: 10
        width: 276
        height: 64
        radius: 32
        color: Theme.well

        Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "wallet-fill"; size: 30 }
        Label {
            objectName: "balance"
            x: 60
            width: 144
            height: parent.height
            text: `₹${header.lobby.player.storedWallet}`
            size: Theme.walletSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            heavy: true
        }
        Rectangle { x: 210; y: 15; width: 1; height: 34; color: Theme.edge }
        Tappable {
            objectName: "refresh-wallet"
            x: 210
            width: 64
            height: 64
            onTapped: {
                spin.restart()
                header.lobby.UpdateWalletButton()
            }

            Icon {
                anchors.centerIn: parent
                name: "arrows-clockwise-bold"
                RotationAnimation on rotation { id: spin; running: false; from: 0; to: 360; duration: 600; easing.type: Easing.OutCubic }
            }
        }
    }
    Row {
        x: 774 + header.overhang
        y: 10
        spacing: 8

        Button { objectName: "open-add-cash"; width: 164; kind: "gold"; text: "Add Cash"; icon: "plus-bold"; onTapped: header.addCash() }
        Button { objectName: "open-withdraw"; width: 170; text: "Withdraw"; icon: "bank-fill"; onTapped: header.withdraw() }
        Button { objectName: "open-notifications"; icon: "bell-fill"; onTapped: header.lobby.notifications.Open() }
        Button { objectName: "open-settings"; icon: "gear-six-fill"; onTapped: header.lobby.settings.Open() }
    }
}
