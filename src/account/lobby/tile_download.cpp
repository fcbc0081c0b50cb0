/*
 * Keeps one loader for each game of the catalogue, made up front, so a tile can show its download
 * before any tap.
 */
#include "account/lobby/tile_download.h"

#include "account/lobby/game_catalogue.h"

TileDownload::TileDownload(Services& services, GameSelection& select)
    : Controller(services), select_(select) {
    for (const CatalogueEntry& game : kGameCatalogue) loaders_.try_emplace(game.key, app);
}

void TileDownload::CheckAndDownload(const QString& scenename) {
    app.audio.ButtonClick();
    if (!app.content.Has(scenename)) return select_.ShowComingSoon();
    loaders_.at(scenename).CheckAndDownload(scenename);
}
