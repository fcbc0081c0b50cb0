#include "rummy/table/rummy_lobbies.h"

#include "core/scenes/game_scene.h"

using namespace cardroom;
using namespace rummy;

namespace {

const std::array kScenes{
    GameScene::Of<PointRummyTableManager>(
        {.name = "PointTable", .group = "point", .view = "rummy/table/PointTables.qml"}),
    GameScene::Of<RummyAPIManager>(
        {.name = "Join_Table(Pool)", .group = "pool", .view = "rummy/table/PoolTables.qml"}),
    GameScene::Of<DealRoundManager>(
        {.name = "Join_Table(Deal)", .group = "deal", .view = "rummy/table/DealTables.qml"}),
};

bool IsSeated(const ResponseData& reply) {
    return reply.code == kAlreadySeated && !reply.table_data.empty();
}

}  // namespace

void RummyTableList::Enter(const Variant& variant, const QString& seats, const TableData& table) {
    app.preferences.Set({{variant.playersKey, seats}, {variant.bootKey, table.boot_value}});
    if (variant.idKey) app.preferences.Set(variant.idKey, table.id);
    app.scenes.LoadDynamicScene(variant.scene);
}

void RummyTableList::ShowPointTables(ResponseData reply) {
    if (IsSeated(reply))
        return Enter(kPoint, reply.table_data.front().no_of_players, reply.table_data.front());
    if (reply.code == reply_code::kRefused) return ShowToast(reply.message);
    if (reply.code == reply_code::kOk) List(std::move(reply.table_data));
}

QStringList RummyTableList::PointCells(const TableData& table) const {
    return {table.point_value, table.boot_value, players(), table.online_members};
}

void PointRummyTableManager::TableListingAPI(const QString& seats) {
    CommonUtil::CheckLog("+ API-Call + Rummy Get table master");
    players = seats;
    Request(Encoding::Multipart, kPoint.list, app.configuration.SessionFields({{"no_of_players", seats}}));
}

void PointRummyTableManager::ShowTableListing(ResponseData reply) {
    // The free table is reached through the lobby's practice button.
    if (reply.code == reply_code::kOk) {
        std::erase_if(reply.table_data, [](const TableData& table) { return table.boot_value == "0.00"; });
    }
    ShowPointTables(std::move(reply));
}

void RummyAPIManager::SetLobbyName(const QString& name) {
    rows.Clear();
    lobbyname = name;
    playerselectbutton(ListsPool() ? players() : "2");
}

void RummyAPIManager::playerselectbutton(const QString& seats) {
    players = seats;
    if (seats.isEmpty() || seats == "0") return ShowToast("Please Select Players");
    SendLobbyRequest();
}

void RummyAPIManager::ShowTableListing(ResponseData reply) {
    if (!ListsPool()) return ShowPointTables(std::move(reply));
    if (IsSeated(reply)) return Enter(kPool, reply.no_of_players, reply.table_data.front());
    if (reply.code == reply_code::kOk) List(std::move(reply.table_data));
}

QStringList RummyAPIManager::Cells(const TableData& table, const QString& number) const {
    if (!ListsPool()) return PointCells(table);
    return {number, "Pool-" + table.pool_point, table.boot_value, table.online_members};
}

DealRoundManager::DealRoundManager(Services& services) : RummyTableList(services) {
    Request(Encoding::UrlEncoded, kDeal.list, app.configuration.SessionFields());
}

void DealRoundManager::ShowTableListing(ResponseData reply) {
    if (IsSeated(reply)) return Join(reply.table_data.front());
    if (reply.code != reply_code::kOk || reply.table_data.empty()) return;
    app.preferences.Set(kDeal.idKey, reply.table_data.front().id);
    List(std::move(reply.table_data));
}
