/*
 * Fetches the list of tables, shows it, and on a choice hands the boot over to the game scene
 * through the preferences.
 */
#include "teenpatti/teen_patti_get_table.h"

#include "core/scenes/game_scene.h"

namespace routes {

constexpr Route TeenPattiTables = WebRoute("/api/game/get_table_master");

}  // namespace routes

namespace {

const GameScene kScene = GameScene::Of<TeenPattiGetTable>({
    .name = "TeenPatti_Tables",
    .group = "teenpatti",
    .view = "teenpatti/TeenPattiTables.qml",
});

}  // namespace

void TeenPattiGetTable::OnTeenPattiClick() {
    Request(Encoding::UrlEncoded, routes::TeenPattiTables, FormFor("5"));
}

void TeenPattiGetTable::ShowTableListing(cardroom::ResponseData reply) {
    // The server gives a seated player their own table back, whatever boot they name.
    if (reply.message == "You are Already On Table") return Join({.boot_value = "10"});
    List(std::move(reply.table_data));
}

void TeenPattiGetTable::Join(const cardroom::TableData& table) {
    // Has to be stored before the scene loads, because its socket manager reads this key when it
    // asks the server for a table.
    app.preferences.Set("Gettpboot", table.boot_value);
    app.scenes.LoadDynamicScene("TeenPatti_GamePlay");
}
