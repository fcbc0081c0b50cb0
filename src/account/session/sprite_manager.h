#pragma once

#include <vector>

#include "account/session/account_records.h"
#include "core/controller.h"

// The session object: the pictures that the account's screens share, and the refresh that fetches them. It
// also tells the player when the network goes and comes back.
class SpriteManager : public Controller {
public:
    explicit SpriteManager(Services& services);

    void RefreshStoredSession();
    Task<newLogInOutputs> RequestProfile();

    // Ends once the profile picture and the welcome banner are there; the app's banners follow by themselves.
    // Yields false if the session turns out to have been taken over on another device.
    Task<bool> UpdateData();

    // Asks for the server's settings and fetches the banners that they name, one after another.
    Task<UserSettingOutPuts> PostUserSetting();
    Routine DownloadProfileImage();
    Routine GetBannerImage(QString notificationpic);

    QImage welcome_app_banner;
    std::vector<QImage> app_banner;
    // The lobby looks for a welcome bonus only on its first showing in a run.
    bool rewardsShown = false;

private:
    Routine SetProfile();
    Routine RefreshBanners();

    int bannersAsked_ = 0;
    int bannersHeld_ = 0;
};
