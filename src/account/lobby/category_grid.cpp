/*
 * Rebuilds the lobby's tiles from the catalogue whenever a category is chosen, starting with all
 * games. Each row also carries a pointer to its game's download, which belongs to the
 * TileDownload, so that must outlive the grid.
 */
#include "account/lobby/category_grid.h"

namespace {

constexpr int kFewestColumns = 4;

}  // namespace

CategoryGrid::CategoryGrid(Services& services, TileDownload& downloads)
    : Controller(services), downloads_(downloads) {
    ShowGames(static_cast<int>(Category::All));
}

void CategoryGrid::ShowGames(int selected) {
    const auto wanted = static_cast<Category>(selected);
    if (wanted < Category::All || wanted > Category::Slots) return LogError("Invalid selection.");

    std::vector<TileRow> rows;
    for (const CatalogueEntry& game : kGameCatalogue) {
        if (wanted != Category::All && game.category != wanted) continue;
        rows.push_back({game.key, game.art, !app.content.Has(game.key), downloads_.DownloadOf(game.key)});
    }
    tiles.Assign(std::move(rows));
    // Two rows, the upper one longer if the count is odd: all 21 games take (21 + 1) / 2 = 11
    // columns, while the 6 of Small would take 3 and get 4.
    columns = std::max(kFewestColumns, (tiles.count() + 1) / 2);
    category = selected;
}
