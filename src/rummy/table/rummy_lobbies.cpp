/*
 * Runs the table lists for point, pool and deal rummy, and the tabbed lobby that the pool scene
 * opens with. A choice of seats or tab sends a request, and ShowTableListing takes the reply: a
 * player who already has a seat goes straight to that table, otherwise the tables are listed and
 * Join handles the one picked. The rummy ways in end in Enter, which stores the choice in the
 * preferences and loads the game's scene. In the lobby, `lobbyname` steers the request, the
 * reading of the reply and the cells, so it has to be set before a request goes out.
 */
#include "rummy/table/rummy_lobbies.h"

#include "core/scenes/game_scene.h"

using namespace cardroom;
using namespace rummy;

namespace {

// Shared by the scene's entry and OpenDealTables, which must use the same name.
constexpr auto kDealTables = "Join_Table(Deal)";
// The rummy routes come from each Variant's `list`; Ludo's stands here.
constexpr Route kLudoList = WebRoute("/api/ludo/get_table_master");

const std::array kScenes{
    GameScene::Of<PointRummyTableManager>(
        {.name = "PointTable", .group = "point", .view = "rummy/table/PointTables.qml"}),
    GameScene::Of<RummyAPIManager>(
        {.name = "Join_Table(Pool)", .group = "pool", .view = "rummy/table/PoolTables.qml"}),
    GameScene::Of<DealRoundManager>(
        {.name = kDealTables, .group = "deal", .view = "rummy/table/DealTables.qml"}),
};

// A list's headings, and the columns that hold rupees.
struct Columns {
    QStringList headings;
    // Zero-based positions in `headings`: the 2 in the pool list marks "Entry".
    QList<int> amounts;
};

// Used by both the point scene and the lobby's "Rummy" tab. The order must match PointCells.
Columns PointColumns() {
    return {{"Point Value", "Min Entry", "Max Players", "Online"}, {0, 1}};
}

// The lobby's tabs. A tab with columns lists its tables; the others show their note.
struct Lobby {
    // ListsPool, ListsLudo and SendLobbyRequest compare against this name, so changing it here
    // alone changes what the tab does.
    const char* name;  // The server's.
    const char* tab;
    const char* title;
    const char* poster;
    const char* blurb;
    Columns columns;
    const char* note = "";
};

// The position in this array is the tab's index, and the first entry is both the opening tab and
// the fallback for an unknown name. An entry without columns ends up with `listed` false.
const std::array<Lobby, 6>& Lobbies() {
    static const std::array<Lobby, 6> lobbies{{
        {.name = "Pool",
         .tab = "Pool",
         .title = "Pool Rummy",
         .poster = "pool",
         .blurb = "Pass 100 points and you are out. The last player left takes the pool.",
         .columns = {{"No.", "Game", "Entry", "Online"}, {2}}},
        {.name = "Rummy",
         .tab = "Point",
         .title = "Point Rummy",
         .poster = "point",
         .blurb = "One quick game, paid by the point.",
         .columns = PointColumns()},
        {.name = "Deal",
         .tab = "Deal",
         .title = "Deal Rummy",
         .poster = "deal",
         .blurb = "Two players and a fixed number of deals. The fewest points win.",
         .note = "Deal rummy has a table list of its own."},
        {.name = "Teenpatti",
         .tab = "Teen Patti",
         .title = "Teen Patti",
         .poster = "teenpatti",
         .blurb = "Three cards each, and the best hand takes the pot.",
         .note = "Teen Patti tables open from its tile in the lobby."},
        {.name = "Poker",
         .tab = "Poker",
         .title = "Poker",
         .poster = "poker",
         .blurb = "Five cards to the best hand.",
         .note = "Poker tables are not open yet."},
        {.name = "Ludo",
         .tab = "Ludo",
         .title = "Ludo",
         .poster = "ludo",
         .blurb = "Roll the dice and race your tokens home.",
         .columns = {{"No.", "Entry", "Players", "Online"}, {1}}},
    }};
    return lobbies;
}

// The check for an empty list lets callers take `front()` without one of their own.
bool IsSeated(const ResponseData& reply) {
    return reply.code == kAlreadySeated && !reply.table_data.empty();
}

}  // namespace

RummyTableList::RummyTableList(Services& services) : TableList(services) {
    // Keeps the highlighted tab in step however `players` is changed, also when the lobby sets it
    // back to "2". Any value but "2" selects the second tab.
    connect(this, &RummyTableList::playersChanged, this, [this] { seatTab = players() == "2" ? 0 : 1; });
}

void RummyTableList::ChooseSeats(int tab) {
    // The order must match `seatTabs`; an index outside it is ignored.
    const std::array<QString, 2> seats{"2", "6"};
    if (tab >= 0 && tab < std::ssize(seats)) ChoosePlayers(seats.at(tab));
}

void RummyTableList::Enter(const Variant& variant, const QString& seats, const TableData& table) {
    // The scene is loaded by name alone, so the choice has to be stored first.
    app.preferences.Set({{variant.playersKey, seats}, {variant.bootKey, table.boot_value}});
    // A variant may have no key for the table's id, in which case none is stored.
    if (variant.idKey) app.preferences.Set(variant.idKey, table.id);
    app.scenes.LoadDynamicScene(variant.scene);
}

// The seated player enters with the table's own seat count, not the one chosen in the list. A
// reply with any code not handled here leaves the list as it was.
void RummyTableList::ShowPointTables(ResponseData reply) {
    if (IsSeated(reply))
        return Enter(kPoint, reply.table_data.front().no_of_players, reply.table_data.front());
    if (reply.code == reply_code::kRefused) return ShowToast(reply.message);
    if (reply.code == reply_code::kOk) List(std::move(reply.table_data));
}

QStringList RummyTableList::PointCells(const TableData& table) const {
    // The third cell shows the seat count asked for, not a field of the table.
    return {table.point_value, table.boot_value, players(), table.online_members};
}

void RummyTableList::ShowPointColumns() {
    headings = PointColumns().headings;
    amounts = PointColumns().amounts;
}

void PointRummyTableManager::ChoosePlayers(const QString& seats) {
    CommonUtil::CheckLog("+ API-Call + Rummy Get table master");
    players = seats;
    Request(Encoding::Multipart, kPoint.list, app.configuration.SessionFields({{"no_of_players", seats}}));
}

void PointRummyTableManager::ShowTableListing(ResponseData reply) {
    // The free table is reached through the lobby's practice button.
    if (reply.code == reply_code::kOk) {
        // Only a listing is filtered. A reply for a seated player keeps its table, so a seat at
        // the free table still leads back to it. The match is on the exact text "0.00".
        std::erase_if(reply.table_data, [](const TableData& table) { return table.boot_value == "0.00"; });
    }
    ShowPointTables(std::move(reply));
}

RummyAPIManager::RummyAPIManager(Services& services) : RummyTableList(services) {
    QStringList tabs;
    for (const Lobby& each : Lobbies()) tabs << each.tab;
    lobbyTabs = tabs;
    // The lobby must be shown before the request, which picks its route by `lobbyname`.
    ShowLobby(Lobbies().front().name);
    SendLobbyRequest();
}

void RummyAPIManager::ChooseLobby(int tab) {
    if (tab >= 0 && tab < std::ssize(Lobbies())) SetLobbyName(Lobbies().at(tab).name);
}

void RummyAPIManager::SetLobbyName(const QString& name) {
    ShowLobby(name);
    // ShowLobby has already switched the name, so this tests the new tab. Someone who chose 6
    // seats for pool and moves to "Rummy" asks for 2-seat tables there, and returning to pool
    // keeps the 2.
    if (!ListsPool()) players = "2";
    SendLobbyRequest();
}

void RummyAPIManager::ShowLobby(const QString& name) {
    const auto found =
        std::ranges::find(Lobbies(), name, [](const Lobby& each) { return QString(each.name); });
    // An unknown name falls back to index 0, and the fields below are then filled from that entry,
    // so `lobbyname` may differ from the name passed in.
    lobby = found == Lobbies().end() ? 0 : static_cast<int>(found - Lobbies().begin());
    const Lobby& shown = Lobbies().at(lobby());
    lobbyname = shown.name;
    title = shown.title;
    poster = shown.poster;
    blurb = shown.blurb;
    headings = shown.columns.headings;
    amounts = shown.columns.amounts;
    listed = !headings().isEmpty();
    // False for Ludo alone; it stays true for tabs that list nothing, so it has to be read
    // together with `listed`.
    playable = !ListsLudo();
    note = shown.note;
    leadsToDeal = lobbyname() == "Deal";
}

void RummyAPIManager::ChoosePlayers(const QString& seats) {
    players = seats;
    SendLobbyRequest();
}

void RummyAPIManager::SendLobbyRequest() {
    // Comes ahead of every return, so it also runs for tabs that send no request, such as "Deal"
    // or "Poker".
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
    // Ludo replies are only ever listed; there is no table to enter and no message for a refusal.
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
    // Pool takes the seat count from the reply itself, where the point list takes it from the
    // table.
    if (IsSeated(reply)) return Enter(kPool, reply.no_of_players, reply.table_data.front());
    if (reply.code == reply_code::kOk) List(std::move(reply.table_data));
}

// The cells must follow the headings of the open tab. In the pool list a `pool_point` of "101" is
// shown as "Pool-101".
QStringList RummyAPIManager::Cells(const TableData& table, const QString& number) const {
    if (ListsLudo()) return {number, table.boot_value, players(), table.online_members};
    if (!ListsPool()) return PointCells(table);
    return {number, "Pool-" + table.pool_point, table.boot_value, table.online_members};
}

DealRoundManager::DealRoundManager(Services& services) : RummyTableList(services) {
    headings = {"No.", "Entry", "Online"};
    amounts = {1};
    // The request carries no seat count, and it is the only one this class sends, as its
    // ChoosePlayers does nothing.
    Request(Encoding::UrlEncoded, kDeal.list, app.configuration.SessionFields());
}

void DealRoundManager::ShowTableListing(ResponseData reply) {
    if (IsSeated(reply)) return Join(reply.table_data.front());
    if (reply.code != reply_code::kOk || reply.table_data.empty()) return;
    // Until a row is picked the first table's id stands in the preferences; Enter writes the
    // chosen one over it. The id is read before the move below gives the tables away.
    app.preferences.Set(kDeal.idKey, reply.table_data.front().id);
    List(std::move(reply.table_data));
}
