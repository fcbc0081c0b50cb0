import QtQuick
import Vantorell.Account
import Vantorell.Ui
import "../panels"
import "../profile"

// The lobby. The four signals ask for the wallet's panels, which are not this room's.
Item {
    id: scene

    required property Profile lobby

    signal addCash
    signal withdraw
    signal history
    signal statement

    // How far a window wider than the stage reaches past it on each side. The lobby spreads to its edges rather than
    // stopping short in the room.
    readonly property real overhang: Math.max(0, (Window.width * height / Math.max(1, Window.height) - width) / 2)

    anchors.fill: parent

    LobbyBar { y: 0; height: 84; topColor: Theme.night; bottomColor: "#1A1040"; ruleY: 83; overhang: scene.overhang }
    LobbyBar { y: 650; height: 70; topColor: Theme.dusk; bottomColor: Theme.night; ruleY: -1; overhang: scene.overhang }
    LobbyHeader { overhang: scene.overhang; lobby: scene.lobby; onAddCash: scene.addCash(); onWithdraw: scene.withdraw() }
    CategoryRail { x: 20 - scene.overhang; y: 96; games: scene.lobby.games }
    BannerStrip { x: 148 - scene.overhang; y: 96; width: scene.width - x + scene.overhang; banners: scene.lobby.banner }
    GameGrid { x: 148 - scene.overhang; y: 198; width: scene.width - x + scene.overhang; height: 448; games: scene.lobby.games; tileDownload: scene.lobby.tileDownload }

    Picture { y: 648; art: "lobby/footer" }
    Row {
        x: 22
        y: 651

        FooterButton { objectName: "open-history"; text: "History"; icon: "clock-counter-clockwise-bold"; onTapped: scene.history() }
        FooterButton { objectName: "statement"; text: "Statement"; icon: "receipt-fill"; onTapped: scene.statement() }
        FooterButton { objectName: "practice"; text: "Practice"; icon: "cards-fill"; onTapped: scene.lobby.selection.PracticeRummy() }
        FooterButton { objectName: "open-refer"; text: "Refer"; icon: "share-network-fill"; onTapped: scene.lobby.referrals.Open() }
        FooterButton { objectName: "open-support"; text: "Support"; icon: "headset-fill"; onTapped: scene.lobby.tickets.Open() }
        FooterButton { objectName: "open-bonus"; text: "Bonus"; icon: "gift-fill"; onTapped: scene.lobby.rewards.DailyRewardButton() }
    }

    // Of two that are open, the later one lies on top. Those with a `z` also lie over the wallet's.
    ProfilePopup { objectName: "profile"; lobby: scene.lobby }
    PayoutPopup { objectName: "bank"; z: 101; form: scene.lobby.payout }
    KycPopup { objectName: "kyc"; form: scene.lobby.kyc }
    NotificationsPopup { objectName: "notifications"; manager: scene.lobby.notifications }
    PicturePopup {
        objectName: "notification"
        popup: scene.lobby.notifications.picturePopup
        title: "Notification"
        picture: scene.lobby.notifications.picture
    }
    ReferPopup { objectName: "refer"; manager: scene.lobby.referrals }
    TicketsPopup { objectName: "support"; manager: scene.lobby.tickets }
    SettingsPopup { objectName: "settings"; manager: scene.lobby.settings; onLogout: scene.lobby.logout() }
    BonusPopup { objectName: "bonus"; z: 102; manager: scene.lobby.rewards }
    PicturePopup { objectName: "welcome"; z: 102; popup: scene.lobby.banner.popup; title: "Welcome"; picture: scene.lobby.banner.banner_img }
}
