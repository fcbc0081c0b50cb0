/*
 * Composes the lobby out of pieces that each drive one panel or task, and wires together those
 * that depend on one another: a tap goes from the tiles' download to the game selection, and the
 * grid shows the state of those same downloads. The private routines refresh the session and feed
 * the results to the pieces.
 */
#pragma once

#include "account/lobby/category_grid.h"
#include "account/lobby/game_switches.h"
#include "account/panels/banner_manager.h"
#include "account/panels/daily_rewards.h"
#include "account/panels/level_wise_refer_history.h"
#include "account/panels/notification_manager.h"
#include "account/panels/setting_manager.h"
#include "account/panels/ticket_manager.h"
#include "account/profile/kyc_form.h"
#include "account/profile/payout_form.h"
#include "account/profile/profile_form.h"

// The lobby: refreshes the session when it opens, and hands what it learns to its panels.
class Profile : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(GameSelection, selection, app)
    PIECE(TileDownload, tileDownload, app, selection)
    PIECE(CategoryGrid, games, app, tileDownload)
    PIECE(GameSwitches, switches, app)
    PIECE(ProfileForm, details, app)
    PIECE(PayoutForm, payout, app)
    PIECE(KycForm, kyc, app)
    PIECE(NotificationManager, notifications, app)
    PIECE(LevelWiseReferHistory, referrals, app)
    PIECE(TicketManager, tickets, app)
    PIECE(SettingManager, settings, app)

private:
    // Must stay above banner and rewards, which are given it: members are initialised in the order
    // of their declaration.
    SpriteManager& session_;

    PIECE(BannerManager, banner, app, session_)
    PIECE(DailyRewards, rewards, app, session_)

public:
    Profile(Services& services, SpriteManager& session);

    Q_INVOKABLE void UpdateWalletButton();
    Q_INVOKABLE void logout();

    Routine UpdateWallet();

private:
    Routine UpdateData();
    void Store(const newLogInOutputs& profile, std::uint64_t request);
    Routine PostUserSetting(newLogInOutputs profile);
    Routine DownloadAvatars(std::vector<QString> files);
};
