#include "account/lobby/category_grid.h"

namespace {

constexpr int kFewestColumns = 4;

}  // namespace

CategoryGrid::CategoryGrid(Services& services) : Controller(services) {
    for (const CatalogueEntry& game : kGameCatalogue) loaders_.try_emplace(game.key, app);
    ShowGames(static_cast<int>(Category::All));
}

void CategoryGrid::ShowGames(int selected) {
    const auto wanted = static_cast<Category>(selected);
    if (wanted < Category::All || wanted > Category::Slots) return LogError("Invalid selection.");

    std::vector<TileRow> rows;
    for (const CatalogueEntry& game : kGameCatalogue) {
        if (wanted != Category::All && game.category != wanted) continue;
        rows.push_back({game.key, game.art, !app.content.Has(game.key), &loaders_.at(game.key).download});
    }
    tiles.Assign(std::move(rows));
    columns = std::max(kFewestColumns, (tiles.count() + 1) / 2);
    category = selected;
}

void CategoryGrid::CheckAndDownload(const QString& scenename) {
    app.audio.ButtonClick();
    if (!app.content.Has(scenename)) return selection.ShowComingSoon();
    loaders_.at(scenename).CheckAndDownload(scenename);
}
