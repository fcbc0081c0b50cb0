import QtQuick
import Vantorell.Account
import Vantorell.Ui
import "../panels"
import "../profile"

// The lobby. The four signals ask for the wallet's panels, which are not this room's.
Item {
    id: scene

    required property Profile controller

    signal addCash
    signal withdraw
    signal history
    signal statement

    anchors.fill: parent

    LobbyHeader { lobby: scene.controller; onAddCash: scene.addCash(); onWithdraw: scene.withdraw() }
    CategoryRail { x: 20; y: 96; games: scene.controller.games }
    BannerStrip { x: 148; y: 96; width: scene.width - x; banners: scene.controller.banner }
    GameGrid { x: 148; y: 198; width: scene.width - x; height: 448; games: scene.controller.games }

    Picture { y: 648; art: "lobby/footer" }
    Row {
        x: 22
        y: 651

        FooterButton { objectName: "open-history"; text: "History"; icon: "clock-counter-clockwise-bold"; onTapped: scene.history() }
        FooterButton { objectName: "open-statement"; text: "Statement"; icon: "receipt-fill"; onTapped: scene.statement() }
        FooterButton { objectName: "practice"; text: "Practice"; icon: "cards-fill"; onTapped: scene.controller.games.selection.PracticeRummy() }
        FooterButton { objectName: "open-refer"; text: "Refer"; icon: "share-network-fill"; onTapped: scene.controller.referrals.Open() }
        FooterButton { objectName: "open-support"; text: "Support"; icon: "headset-fill"; onTapped: scene.controller.tickets.Open() }
        FooterButton { objectName: "open-bonus"; text: "Bonus"; icon: "gift-fill"; onTapped: scene.controller.rewards.DailyRewardButton() }
    }

    // Of two that are open, the later one lies on top.
    ProfilePopup { objectName: "profile"; lobby: scene.controller }
    PayoutPopup { objectName: "bank"; form: scene.controller.payout }
    KycPopup { objectName: "kyc"; form: scene.controller.kyc }
    NotificationsPopup { objectName: "notifications"; manager: scene.controller.notifications }
    PicturePopup {
        objectName: "notification"
        popup: scene.controller.notifications.picturePopup
        title: "Notification"
        picture: scene.controller.notifications.picture
    }
    ReferPopup { objectName: "refer"; manager: scene.controller.referrals }
    TicketsPopup { objectName: "support"; manager: scene.controller.tickets }
    SettingsPopup { objectName: "settings"; manager: scene.controller.settings; onLogout: scene.controller.logout() }
    BonusPopup { objectName: "bonus"; z: 101; manager: scene.controller.rewards }
    PicturePopup { objectName: "welcome"; z: 101; popup: scene.controller.banner.popup; title: "Welcome"; picture: scene.controller.banner.banner_img }
}
