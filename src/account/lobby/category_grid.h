#pragma once

#include "account/lobby/game_catalogue.h"
#include "account/lobby/tile_download.h"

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

public:
    CategoryGrid(Services& services, TileDownload& downloads);

    // `selected` is a Category; anything else changes nothing.
    Q_INVOKABLE void ShowGames(int selected);

private:
    TileDownload& downloads_;
};
