#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/picture_row.h"
#include "account/session/sprite_manager.h"

// The banner strip, and the welcome popup that opens once in a run.
class BannerManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(PictureRow, app_banner)
    PROPERTY(QImage, banner_img)

public:
    BannerManager(Services& services, const SpriteManager& session)
        : LobbyPanel(services), session_(session) {
        app_banner.Assign(PictureRows(session_.app_banner));
    }

    // For when the session object holds fresh pictures.
    void Show() {
        app_banner.Assign(PictureRows(session_.app_banner));
        if (std::exchange(app.images.bannerloaded, true)) return;
        banner_img = session_.welcome_app_banner;
        popup.ButtonClick();
        LogDebug("RES_check + banner open");
    }

private:
    const SpriteManager& session_;
};
