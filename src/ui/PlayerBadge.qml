import QtQuick
import Vantorell.Core

// The player's own portrait, name and wallet. The wallet is named "balance".
Item {
    id: badge

    required property Player player
    property string wallet: player.wallet

    width: 262
    height: 72

    Plate {
        x: 30
        y: 4
        width: badge.width - x
        height: 64
        radius: 32

        Label { x: 54; y: 8; width: parent.width - 70; text: badge.player.name; size: Theme.captionSize; color: Theme.muted }
        Label {
            objectName: "balance"
            x: 54
            y: 27
            width: parent.width - 68
            height: 31
            text: `₹${badge.wallet}`
            size: Theme.walletSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            heavy: true
            color: Theme.gold
        }
    }
    Avatar { image: badge.player.profile_image }
}
