#pragma once

#include <map>

#include "account/lobby/game_catalogue.h"
#include "core/scenes/game_selection.h"
#include "core/scenes/loader_script.h"

struct TileRow {
    QString key;
    QString art;
    bool comingSoon = false;
    GroupDownload* download = nullptr;
};
BOOST_DESCRIBE_STRUCT(TileRow, (), (key, art, comingSoon, download))

// The lobby's grid of games, one category at a time.
class CategoryGrid : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(TileRow, tiles)
    PROPERTY(int, category)
    PROPERTY(int, columns)
    PIECE(GameSelection, selection, app)

public:
    explicit CategoryGrid(Services& services);

    // `selected` is a Category; anything else changes nothing.
    Q_INVOKABLE void ShowGames(int selected);
    Q_INVOKABLE void CheckAndDownload(const QString& scenename);

private:
    std::map<QString, LoaderScript> loaders_;
};
