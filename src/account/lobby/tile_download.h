#pragma once

#include <map>

#include "account/lobby/game_catalogue.h"
#include "core/scenes/game_selection.h"
#include "core/scenes/loader_script.h"

struct TileRow {
    QString key;
    QString title;
    QString art;
    QObject* download = nullptr;
};
BOOST_DESCRIBE_STRUCT(TileRow, (), (key, title, art, download))

// The lobby's grid of games.
class TileDownload : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(TileRow, tiles)
    PIECE(GameSelection, selection, app)

public:
    explicit TileDownload(Services& services);

    Q_INVOKABLE void CheckAndDownload(const QString& scenename);

private:
    std::map<QString, LoaderScript> loaders_;
};
