/*
 * Runs what the card tables have in common over one socket. Connecting calls GetTable; its answer
 * either seats the player or, after a pause to read the message, makes them leave. From then on
 * each "trigger" starts a Poll, and the derived table uses the helpers below to fill the seats.
 */
#include "cardroom/card_table.h"

using namespace cardroom;

namespace {

constexpr Seconds kTimeToReadRefusal = 1.5s;
constexpr Money kLongestWallet = Money::Rupees(10'000);

}  // namespace

CardTable::CardTable(Services& services)
    : Controller(services), socket(app.clock, app.sockets, app.configuration.BaseSocketUrl()) {}

void CardTable::Open(const QString& nameSpace, const QString& timerEvent) {
    // The handlers are in place before the socket opens at the end, so that no early event is
    // missed.
    socket.OnConnect([this] {
        disconnected = false;
        GetTable();
    });
    socket.OnDisconnect([this] { disconnected = true; });
    socket.OnConnectError([this](const QString&) { disconnected = true; });
    socket.On("get-table", [this](const QString& text) { OnGetTable(text); });
    socket.On("leave-table", [this](const QString&) { GoHome(); });
    socket.On("trigger", [this](const QString& text) {
        // The text is the new game's id, except for "call_status", which asks for a poll and
        // leaves the id alone.
        if (text != "call_status") gameId = text;
        Start(Poll());
    });
    socket.On(timerEvent, [this](const QString& text) {
        sockettimertext = "socket timer: " + text;
        bool isNumber = false;
        // Text that is not a number leaves the dial as it was.
        if (const int seconds = text.toInt(&isNumber); isNumber) chaaltimer = seconds;
    });
    socket.Open(nameSpace);
}

void CardTable::OnGetTable(const QString& text) {
    const auto reply = ReadRecord<SocketResponse>(text);
    if (reply.code == reply_code::kRefused || !Seats(reply)) {
        ShowToast(reply.message);
        return After(kTimeToReadRefusal, [this] { leave(); });
    }
    tableId = reply.table_data.empty() ? QString() : reply.table_data.front().table_id;
    OnSeated();
}

void CardTable::leave() {
    CALL_Leave_table();
    if (!socket.connected()) GoHome();
}

void CardTable::GoHome() {
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

void CardTable::ShowStoredSelf() {
    const Configuration& stored = app.configuration;
    Myself()->Show({.user_id = Me(), .name = stored.GetName(), .profile_pic = stored.GetProfilePic()});
    // Comes after Show, which has just set the wallet from a user without one. Exactly 10,000
    // rupees still appear as stored; only more are formatted.
    Myself()->wallet =
        stored.Balance() > kLongestWallet ? FormatNumber(stored.GetWallet()) : stored.GetWallet();
}

void CardTable::ShowInfo(const TableStatus& status, const QString& game) {
    info = "#" + status.active_game_id + "     " + game + "    " + status.table_detail.boot_value;
}

bool CardTable::showTableUsers(std::vector<TableUser> users) {
    const auto own = std::ranges::find(users, Me(), &TableUser::user_id);
    if (own == users.end()) return false;
    // Moves the player to the front and keeps the others in order: A, B, me, C becomes me, A, B,
    // C. The resize then pads with blank users, which show as empty seats, or cuts off what
    // exceeds the seats.
    std::rotate(users.begin(), own, own + 1);
    users.resize(seats().size());
    for (int i = 0; i < seats.count(); ++i) seats[i].place->Show(users[i]);
    return true;
}

int CardTable::SeatOf(const QString& userId) const {
    for (int i = 0; i < seats.count(); ++i) {
        // Holds requires an occupied seat, so the id "0" of an empty one yields -1.
        if (seats[i].place->Holds(userId)) return i;
    }
    return -1;
}
