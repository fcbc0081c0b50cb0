/*
 * Asks for the player's profile as soon as the lobby is made, stores it in the preferences and the
 * configuration, and then passes it on to the lobby's panels. UpdateData leads: it calls Store,
 * then starts the game switches and PostUserSetting, which fetches the pictures one after another.
 * The wallet can also be refreshed alone, by the button or after a daily reward has been answered.
 */
#include "account/lobby/profile.h"

Profile::Profile(Services& services, SpriteManager& session) : Controller(services), session_(session) {
    connect(&rewards, &DailyRewards::claimAnswered, this, [this] { Start(UpdateWallet()); });
    // The lobby outlasts a logout by a moment, in which no picture of that player's may arrive.
    connect(&app.preferences, &Preferences::wiped, this, &Actor::StopAllRoutines);
    Start(UpdateData());
}

Routine Profile::UpdateData() {
    // Numbered before the request goes out, so the wallet figure is dated by when it was asked
    // for, not by when the reply came.
    const std::uint64_t request = app.configuration.NumberRequest();
    const newLogInOutputs reply = co_await session_.RequestProfile();
    if (reply.code == reply_code::kSessionTakenOver) logout();
    if (reply.code != reply_code::kOk) co_return ShowToast(reply.message);
    // Store reads the first user without looking, so an empty list must stop here.
    if (reply.user_data.empty()) throw Failure("The profile reply has no user");

    Store(reply, request);
    Start(switches.GetRandomNotifications());
    details.SetUserProfileDetails();
    Start(PostUserSetting(reply));
}

void Profile::Store(const newLogInOutputs& profile, std::uint64_t request) {
    const UserDatum& user = profile.user_data.front();
    Fields entries{
        {"id", user.id},
        {"mobile", user.mobile},
        {"token", user.token},
        {"profile_pic", user.profile_pic},
        {"name", user.name},
        {"email", user.email},
        {"bonus", user.bonus_wallet},
        {"winning", user.winning_wallet},
        {"unutilized", user.unutilized_wallet},
        {"referral_code", user.referral_code},
    };
    // The settings, bank details and KYC records may each be missing from a reply. Their keys are
    // then left out of the entries rather than written as blanks.
    if (const auto& setting = profile.setting) {
        entries.emplace_back("share_text", setting->share_text);
        entries.emplace_back("referral_link", setting->referral_link);
        entries.emplace_back("getdollar", setting->dollar);
    }
    if (!profile.user_bank_details.empty()) {
        entries.emplace_back("passbook_pic", profile.user_bank_details.front().passbook_img);
    }
    if (!profile.user_kyc.empty()) {
        entries.emplace_back("adhar_pic", profile.user_kyc.front().aadhar_img);
        entries.emplace_back("pan_pic", profile.user_kyc.front().pan_img);
    }
    app.preferences.Set(entries);
    app.configuration.StoreWallet(WalletFigure{user.wallet, request});
}

// Takes the profile by value, because UpdateData ends, and its reply with it, while this routine
// is still waiting. The banner is shown only after its image has been requested and awaited.
Routine Profile::PostUserSetting(newLogInOutputs profile) {
    const UserSettingOutPuts reply = co_await session_.PostUserSetting();
    co_await session_.GetBannerImage(profile.notification_image);
    banner.Show();
    co_await session_.DownloadProfileImage();
    co_await DownloadAvatars(reply.avatar);

    details.SetUserProfileDetails();
    // The forms are filled only when there is exactly one record; with none or several they are
    // left as they are. Store differs in taking the first of however many there are.
    if (profile.user_bank_details.size() == 1) {
        payout.SetBankDetails(profile.user_bank_details.front());
        payout.SetCryptoDetails(profile.user_bank_details.front());
    }
    if (profile.user_kyc.size() == 1) kyc.SetKYCDetails(profile.user_kyc.front());
}

Routine Profile::DownloadAvatars(std::vector<QString> files) {
    std::vector<QImage> pictures;
    pictures.reserve(files.size());
    for (const QString& file : files) {
        pictures.push_back(co_await app.images.GetSprite(routes::ProfileImage, file));
    }
    // The pictures are gathered aside and handed over in one step, so nobody sees a half-filled
    // list while the downloads run.
    app.player.avatar = std::move(pictures);
    details.ShowAvatars();
}

void Profile::UpdateWalletButton() {
    app.audio.ButtonClick();
    Start(UpdateWallet());
}

Routine Profile::UpdateWallet() {
    const auto reply =
        co_await app.api.PostUrlEncoded<Wallet>(routes::wallet, app.configuration.SessionFields());
    if (reply.code != reply_code::kOk) co_return LogDebug("error" + reply.message);
    // When the configuration does not take the wallet figure, the winnings and bonus of the same
    // reply are dropped too, so the three stay in step.
    if (!app.configuration.StoreWallet(reply.wallet)) co_return;
    app.preferences.Set({{"winning", reply.winning_wallet}, {"bonus", reply.bonus_wallet}});
    details.SetUserProfileDetails();
}

void Profile::logout() {
    // The stored session is wiped before the login page loads, so that page starts without the old
    // id and token.
    app.preferences.DeleteAll();
    selection.loaddynamicscenebyname(scene::kLoginRegister);
}
