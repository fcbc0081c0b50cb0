#pragma once

#include <map>

#include "core/scenes/game_selection.h"
#include "core/scenes/loader_script.h"

// What the lobby's tiles call: it hands a tap to the tapped tile's LoaderScript.
class TileDownload : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    TileDownload(Services& services, GameSelection& select);

    Q_INVOKABLE void CheckAndDownload(const QString& scenename);
    // The download of a game of the catalogue, which its tile shows.
    GroupDownload* DownloadOf(const QString& key) { return &loaders_.at(key).download; }

private:
    GameSelection& select_;
    std::map<QString, LoaderScript> loaders_;
};
