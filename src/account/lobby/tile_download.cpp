#include "account/lobby/tile_download.h"

TileDownload::TileDownload(Services& services) : Controller(services) {
    for (const CatalogueEntry& game : kGameCatalogue) {
        LoaderScript& loader = loaders_.try_emplace(game.key, app).first->second;
        tiles.Append({game.key, game.title, game.art, &loader.download});
    }
}

void TileDownload::CheckAndDownload(const QString& scenename) {
    if (!app.content.Has(scenename)) return selection.ShowComingSoon();
    loaders_.at(scenename).CheckAndDownload(scenename);
}
