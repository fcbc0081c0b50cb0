#pragma once

#include <vector>

#include "account/session/account_records.h"
#include "core/controller.h"

// The session object: the pictures that the account's screens share, and the refresh that fetches them. It
// also tells the player when the network goes and comes back.
class SpriteManager : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QImage, welcome_app_banner)

public:
    explicit SpriteManager(Services& services);

    Task<newLogInOutputs> RequestProfile();

    // Ends once the profile picture and the welcome banner are there; the app's banners follow by themselves.
    // Yields false if the session turns out to have been taken over on another device.
    Task<bool> UpdateData();

    std::vector<QImage> app_banner;

private:
    Routine PostUserSetting();
};
