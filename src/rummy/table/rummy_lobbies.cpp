#include "rummy/table/rummy_lobbies.h"

#include "core/scenes/game_scene.h"

using namespace cardroom;
using namespace rummy;

namespace {

constexpr auto kDealTables = "Join_Table(Deal)";
constexpr Route kLudoList = WebRoute("/api/ludo/get_table_master");

const std::array kScenes{
    GameScene::Of<PointRummyTableManager>(
        {.name = "PointTable", .group = "point", .view = "rummy/table/PointTables.qml"}),
    GameScene::Of<RummyAPIManager>(
        {.name = "Join_Table(Pool)", .group = "pool", .view = "rummy/table/PoolTables.qml"}),
    GameScene::Of<DealRoundManager>(
        {.name = kDealTables, .group = "deal", .view = "rummy/table/DealTables.qml"}),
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
    lobbyname = name;
    if (!ListsPool()) players = "2";
    SendLobbyRequest();
}

void RummyAPIManager::playerselectbutton(const QString& seats) {
    players = seats;
    SendLobbyRequest();
}

void RummyAPIManager::SendLobbyRequest() {
    Forget();
    if (players().isEmpty() || players() == "0") return ShowToast("Please Select Players");
    if (ListsLudo()) return Request(Encoding::UrlEncoded, kLudoList, FormFor(players()));
    if (ListsPool() || lobbyname() == "Rummy")
        Request(Encoding::UrlEncoded, Listed().list, FormFor(players()));
}

void RummyAPIManager::OpenDealTables() {
    app.scenes.LoadDynamicScene(kDealTables);
}

void RummyAPIManager::ShowTableListing(ResponseData reply) {
    if (ListsLudo()) {
        if (reply.code == reply_code::kOk) List(std::move(reply.table_data));
        return;
    }
    if (!ListsPool()) {
        if (IsSeated(reply)) {
            CommonUtil::CheckLog("+ no_of_players + for code 205 + player number is " +
                                 reply.table_data.front().no_of_players);
        }
        return ShowPointTables(std::move(reply));
    }
    if (IsSeated(reply)) return Enter(kPool, reply.no_of_players, reply.table_data.front());
    if (reply.code == reply_code::kOk) List(std::move(reply.table_data));
}

QStringList RummyAPIManager::Cells(const TableData& table, const QString& number) const {
    if (ListsLudo()) return {number, table.boot_value, players(), table.online_members};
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
