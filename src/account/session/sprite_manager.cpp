#include "account/session/sprite_manager.h"

SpriteManager::SpriteManager(Services& services) : Controller(services) {
    connect(&app.internet, &InternetMonitor::OnInternetLost, this,
            [this] { ShowToast("No Internet Connection!"); });
    connect(&app.internet, &InternetMonitor::OnInternetRestored, this,
            [this] { ShowToast("Back To Online!"); });
    connect(&app.preferences, &Preferences::wiped, this, &Actor::StopAllRoutines);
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
    if (reply.code == reply_code::kOk) {
        app.player.profile_image =
            co_await app.images.GetSprite(routes::ProfileImage, app.configuration.GetProfilePic());
        welcome_app_banner =
            co_await app.images.GetSprite(routes::NotificationBannerImage, reply.notification_image);
        Start(PostUserSetting());
    }
    co_return true;
}

Routine SpriteManager::PostUserSetting() {
    const auto reply =
        co_await app.api.Post<UserSettingOutPuts>(routes::Usersetting, app.configuration.SessionFields());
    LogDebug(QString("RES+Message: %1\nRES+Code: %2").arg(reply.message).arg(reply.code));

    std::vector<QImage> banners;
    for (const AppBanner& row : reply.app_banner) {
        banners.push_back(co_await app.images.GetSprite(routes::BannerImage, row.banner));
    }
    app_banner = std::move(banners);
}
