#pragma once

#include "account/lobby/tile_download.h"
#include "account/session/sprite_manager.h"

// The lobby.
class Profile : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(TileDownload, games, app)

public:
    Profile(Services& services, SpriteManager& session);

    Q_INVOKABLE void logout();

private:
    Routine UpdateData();

    SpriteManager& session_;
};
