// RummyTable: from a status to the table on screen, the results and the next game.
#include "core/card_code.h"
#include "rummy/table/rummy_table.h"

using namespace cardroom;
using namespace rummy;

namespace {

constexpr Seconds kTimerDelay = 1s;
constexpr Seconds kTimerDelayAfterDeal = 5s;
constexpr Seconds kPointTurnDelay = 500ms;

// The seconds from the results to the next game.
constexpr int kFirstPointPause = 5;
constexpr int kPointPause = 10;
constexpr int kSeriesPause = 14;

}  // namespace

// Each run fetches one status and lays it out from `status_`. A failed fetch leaves the table as
// it was, and with fewer than two players in the game ShowPlayers() and all that follows it are
// skipped.
Routine RummyTable::Poll() {
    if (!in_game_) co_return;
    auto reply = co_await FetchStatus<RummyGameData>(Encoding::Multipart, variant_.status);
    if (!reply) co_return;
    // A point table ends here, since CALL_Leave_table() clears `in_game_` and later polls return
    // at once. Pool and deal go on to show this reply.
    if (reply->code == kNotOnTable) {
        CALL_Leave_table();
        if (Is(Game::Point)) co_return;
    }

    status_ = std::move(*reply);
    if (!status_.active_game_id.isEmpty()) gameId = status_.active_game_id;
    gameidtext = "Game_ID: " + status_.active_game_id;
    ShowInfo(status_, variant_.title);
    ShowWaiting();
    ShowDrawnCard();
    if (!showTableUsers(status_.table_users) && !Is(Game::Pool)) co_return GoHome();
    if (status_.game_users.size() < 2) co_return;

    ShowPlayers();
    // `resultsShown` guards while the results are up, and `endedGame_` after the reset, when the
    // status may still tell of the same finished game. Without an id only the first guard applies.
    if (status_.game_status == kOver && !resultsShown() && (gameId.isEmpty() || gameId != endedGame_))
        ShowResults();
    // The exchange is reached only while playing, so the cards are asked for once until
    // resettostart() clears the flag.
    if (status_.game_status == kPlaying && !std::exchange(game_.cardsAsked, true)) {
        socket.Emit("my-card", GameCardData{Session(), status_.active_game_id});
        game_.waitforchaal = true;
    }
    // Comes after the request above, which sets the flag that gives the first timer after a deal 5
    // seconds of delay instead of 1.
    ShowTurn();
    hand.ShowOpenCard(status_.drop_card.empty() ? QString() : status_.drop_card.front().card);
}

// In a point game `seenPlaying` remembers that play began, so a finished game does not bring the
// waiting state back, but a waiting status does. The other games only clear `waiting` here, and
// resettostart() raises it again.
void RummyTable::ShowWaiting() {
    if (!Is(Game::Point)) {
        if (status_.game_users.size() > 1) waiting = false;
        return;
    }
    if (status_.game_status == kWaiting) game_.seenPlaying = false;
    if (status_.game_status == kPlaying) game_.seenPlaying = true;
    waiting = !game_.seenPlaying;
}

void RummyTable::ShowDrawnCard() {
    const LastCard& drawn = status_.last_card;
    if (!game_.hadTurn || drawn.isDeleted != "0") return;
    // The same draw can come with several statuses. If user 7 is reported twice running, the
    // second report is dropped; 9 and then 7 again both pass.
    if (std::exchange(game_.currentchaalid, drawn.user_id) == drawn.user_id) return;
    if (const int seat = SeatOf(drawn.user_id); seat > 0) Q_EMIT cardDrawn(seat, drawn.is_drop_card != "0");
}

void RummyTable::ShowPlayers() {
    for (const auto& [seat] : seats()) {
        const GameUser* user = FindUser(status_.game_users, seat->Id());
        seat->waiting = !user;
        seat->packed = user && user->packed == "1";
    }
    const bool anotherDeclared = status_.declare && status_.declare_user_id != Me();
    const bool playing = status_.game_status == kPlaying && !Myself()->waiting() && !Myself()->packed();
    hand.SetDeclaredByAnyone(status_.declare);
    canDeclareBack = playing && anotherDeclared && !game_.declaredBack;
    game_.mayDrop = playing && (!anotherDeclared || Is(Game::Deal));
    ShowDrop();
}

void RummyTable::ShowTurn() {
    for (int i = 0; i < seats.count(); ++i) {
        TableSeat& seat = *seats[i].place;
        if (seat.Holds(status_.chaal)) {
            seat.StartChaal(std::exchange(game_.waitforchaal, false) ? kTimerDelayAfterDeal : kTimerDelay);
        } else if (seat.StopChaal() && i > 0) {
            Q_EMIT cardDiscarded(i);
        }
    }

    if (status_.chaal == Me()) {
        game_.hadTurn = true;
        // A status that arrives during the pause must not start a second GiveTurn(). Once that has
        // finished, the next status runs it again, so SetTurn(true) is repeated throughout the
        // turn.
        if (!turn_.Running()) turn_.Start(GiveTurn());
    } else {
        turn_.Stop();
        hand.SetTurn(false);
        if (game_.hadTurn) hand.TimeOut();
    }
}

Routine RummyTable::GiveTurn() {
    if (Is(Game::Point)) co_await Wait(kPointTurnDelay);
    hand.SetTurn(true);
}

void RummyTable::ShowResults() {
    Results outcome = ResultsOf(status_, variant_.game, Me());
    // `endedGame_` is read before the next line sets it: while it is empty a point game pauses 5
    // seconds, afterwards 10. Pool and deal take 14.
    const int pause = !Is(Game::Point) ? kSeriesPause : endedGame_.isEmpty() ? kFirstPointPause : kPointPause;
    endedGame_ = gameId;
    results.Assign(std::move(outcome.rows));
    jokertoshow = CardFace(status_.joker);
    countdownText = outcome.closing;
    closed = !outcome.closing.isEmpty();
    resultsShown = true;
    if (!closed()) Start(StartCountdown(pause));
}

Routine RummyTable::StartCountdown(int seconds) {
    // From 5 the text counts 4, 3, 2, 1, 0, each after a second, and the table is reset as soon as
    // 0 is written.
    while (seconds > 0) {
        co_await Wait(1s);
        countdownText = QString("New game starts in %1!").arg(--seconds);
    }
    resettostart();
    // A request made while the link is down would be lost, and the table would wait for ever.
    if (!socket.connected()) co_await WaitUntil([this] { return socket.connected(); });
    StartGame();
}

void RummyTable::resettostart() {
    for (const auto& [seat] : seats()) {
        seat->StopChaal();
        seat->waiting = true;
        seat->packed = false;
    }
    turn_.Stop();
    hand.Reset();
    ForgetPolls();
    // Clears `cardsAsked`, so the next game asks for its own cards. `endedGame_` is kept outside
    // and survives, which stops the old results from coming back.
    game_ = {};
    resultsShown = false;
    results.Clear();
    canDeclareBack = false;
    if (Is(Game::Point)) {
        gameId.clear();
    } else {
        waiting = true;
    }
}

void RummyTable::showpoints() {
    PointsTable table = PointsTableOf(status_, variant_.game);
    if (table.rounds.empty()) return ShowToast("Please play atleast one round to see the points");
    pointsRows.Clear();
    pointsPlayers = table.players;
    pointsRows.Assign(std::move(table.rounds));
    pointsPanel.ButtonClick();
}
