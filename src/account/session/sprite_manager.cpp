/*
 * Refreshes the stored account and fetches the pictures that go with it. A refresh posts the
 * stored id and token; a reply that reports a takeover leads to the login scene, and a good one
 * brings the profile picture, the welcome banner and then the app's banners. Banner requests can
 * overlap, so two counters decide whose list is kept.
 */
#include "account/session/sprite_manager.h"

SpriteManager::SpriteManager(Services& services) : Controller(services) {
    connect(&app.internet, &InternetMonitor::OnInternetLost, this,
            [this] { ShowToast("No Internet Connection!"); });
    connect(&app.internet, &InternetMonitor::OnInternetRestored, this,
            [this] { ShowToast("Back To Online!"); });
    connect(&app.preferences, &Preferences::wiped, this, &Actor::StopAllRoutines);
}

void SpriteManager::RefreshStoredSession() {
    LogDebug("CHECK SAVE OR NOT::" + app.configuration.GetId());
    if (app.configuration.GetId().isEmpty()) {
        CommonUtil::CheckLog("New User!");
    } else {
        Start(SetProfile());
    }
}

// Drops UpdateData's result, because on a takeover UpdateData has already loaded the login scene
// itself.
Routine SpriteManager::SetProfile() {
    co_await UpdateData();
}

Task<newLogInOutputs> SpriteManager::RequestProfile() {
    return app.api.Post<newLogInOutputs>(routes::profile, {
                                                              {"fcm", app.configuration.getFCMToken()},
                                                              {"app_version", "1"},
                                                              {"id", app.configuration.GetId()},
                                                              {"token", app.configuration.GetToken()},
                                                          });
}

Task<bool> SpriteManager::UpdateData() {
    CommonUtil::CheckLog("+ API-Call + UPDATE Data");
    const newLogInOutputs reply = co_await RequestProfile();

    if (reply.code == reply_code::kSessionTakenOver) {
        CommonUtil::CheckLog("Already Login Somewhere Devices");
        // Whoever signs in next must not find this player's documents.
        app.images.uploads = {};
        app.player.profile_image = QImage();
        app.loader.LoadScene(scene::kLoginRegister);
        co_return false;
    }
    // Other codes skip the pictures and still yield true: the result tells only that the session
    // was not taken over, not that the data arrived.
    if (reply.code == reply_code::kOk) {
        co_await DownloadProfileImage();
        co_await GetBannerImage(reply.notification_image);
        // Started rather than awaited, so that a long list of banners does not hold up whoever
        // awaits UpdateData.
        Start(RefreshBanners());
    }
    co_return true;
}

Routine SpriteManager::DownloadProfileImage() {
    // Copied before the wait, since the stored name can change while the download is suspended.
    const QString file = app.configuration.GetProfilePic();
    const QImage picture = co_await app.images.GetSprite(routes::ProfileImage, file);
    // Another refresh may have stored a newer name meanwhile.
    if (file == app.configuration.GetProfilePic()) app.player.profile_image = picture;
}

Routine SpriteManager::GetBannerImage(QString notificationpic) {
    welcome_app_banner = co_await app.images.GetSprite(routes::NotificationBannerImage, notificationpic);
}

Routine SpriteManager::RefreshBanners() {
    co_await PostUserSetting();
}

Task<UserSettingOutPuts> SpriteManager::PostUserSetting() {
    // Numbered before the first wait, so the numbers follow the order of asking, not of answering.
    // If request 2 finishes first, bannersHeld_ becomes 2, and request 1 then fails the test 1 > 2
    // and its pictures are dropped.
    const int request = ++bannersAsked_;
    auto reply =
        co_await app.api.Post<UserSettingOutPuts>(routes::Usersetting, app.configuration.SessionFields());
    LogMessageAndCode(reply);

    // Gathered apart, so that app_banner keeps its former list, whole, until all the new pictures
    // are there.
    std::vector<QImage> banners;
    for (const AppBanner& row : reply.app_banner) {
        LogDebug("RES_Check + getting images");
        banners.push_back(co_await app.images.GetSprite(routes::BannerImage, row.banner));
    }
    // The lobby's refresh runs beside this object's own: the list never goes back to the older of the two.
    if (request > bannersHeld_) {
        bannersHeld_ = request;
        app_banner = std::move(banners);
    }
    // The caller gets its reply even when a later request's banners were kept.
    co_return reply;
}
