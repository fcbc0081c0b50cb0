// TeenPattiSocketManager: the conversation with the server, and the table while a game runs.
#include "teenpatti/teen_patti_socket_manager.h"

#include "core/scenes/game_scene.h"
#include "engine/random.h"
#include "teenpatti/hand_label.h"

using namespace cardroom;
using namespace teenpatti;

namespace routes {

constexpr Route TeenPattiStatus = WebRoute("/api/game/status");

}  // namespace routes

namespace {

const GameScene kScene = GameScene::Of<TeenPattiSocketManager>({
    .name = "TeenPatti_GamePlay",
    .group = "teenpatti",
    .view = "teenpatti/TeenPatti.qml",
});

constexpr int kSeats = 5;
// Seconds of a turn from which the dial turns yellow and then red.
constexpr int kHurryFrom = 15;
constexpr int kLastSeconds = 5;
constexpr int kFewestForSideShow = 3;
constexpr Seconds kTurnDelay = 1s;
constexpr Seconds kBetweenCards = 100ms;
// The pot's figure changes when the coin that changes it lands.
constexpr Seconds kChaalCoinFlight = 500ms;

// Reckons in paise: "10.50" times 2 is 1050 * 2 / 100, shown as 21. Text that is no amount comes
// back unchanged, whatever the factor.
QString Times(int factor, const QString& amount) {
    const std::optional<Money> money = Money::Parse(amount);
    return money ? ShortestDecimal(static_cast<double>(money->Paise()) * factor / 100) : amount;
}

// Seen "1" with plus "1" gives "Chaal 2x", seen "0" with plus "0" gives "Blind".
QString MoveName(const TPGameLog& action) {
    const auto isFlag = [](const QString& text) { return text == "0" || text == "1"; };
    if (!isFlag(action.plus) || !isFlag(action.seen)) return "Blind";
    return QString(action.seen == "1" ? "Chaal" : "Blind") + (action.plus == "1" ? " 2x" : "");
}

}  // namespace

TeenPattiSocketManager::TeenPattiSocketManager(Services& services)
    : CardTable(services), profiles_(AddSeats<TeenPattiSeat>(kSeats)) {
    if (app.preferences.Has("table_id")) tableIdText = "Table ID: " + app.preferences.Get("table_id");
    // `canSee` depends on the end of the game and on three properties of the player's own seat, so
    // OfferSee is connected to the change of each.
    connect(this, &TeenPattiSocketManager::gameoverChanged, this, [this] {
        for (TeenPattiSeat* seat : profiles_) seat->settled = gameover();
        OfferSee();
    });
    // The first seat is the player's own.
    TeenPattiSeat* own = profiles_.front();
    for (const auto changed : {&TeenPattiSeat::dealtChanged, &TeenPattiSeat::seenChanged}) {
        connect(own, changed, this, &TeenPattiSocketManager::OfferSee);
    }
    connect(own, &TableSeat::packedChanged, this, &TeenPattiSocketManager::OfferSee);
    // Called once by hand, since the signal comes only when the seconds change.
    ShowSeconds();
    connect(this, &CardTable::chaaltimerChanged, this, &TeenPattiSocketManager::ShowSeconds);
    connect(Myself(), &TableSeat::timerShownChanged, this, [this] {
        if (Myself()->timerShown()) app.audio.PlayHighlightWinSound();
    });

    socket.On("start-game", [this](const QString& text) {
        countdown = 0;
        const auto reply = ReadRecord<GameResponse>(text);
        if (reply.code != reply_code::kOk) ShowToast(reply.message);
    });
    // The event only prompts a poll; the cards themselves come with the status.
    socket.On("see-card", [this](const QString&) { Start(Poll()); });
    socket.On("slide-show", [this](const QString& text) {
        // Lets the next request for a side show raise the question again.
        slideShowBool_ = false;
        OnMoveAnswered(text);
    });
    for (const char* event : {"chaal", "pack-game", "show-game", "do-slide-show"}) {
        socket.On(event, [this](const QString& text) { OnMoveAnswered(text); });
    }
    Open("/teenpatti", "timer");
}

// The dial goes once the seconds are out.
void TeenPattiSocketManager::ShowSeconds() {
    // 16 is green, 15 and 6 are yellow, 5 is red, and at 0 the dial is hidden.
    const int left = chaaltimer();
    turnDialShown = left != 0;
    timerColour = left > kHurryFrom ? "green" : left > kLastSeconds ? "yellow" : "red";
}

void TeenPattiSocketManager::OfferSee() {
    const TeenPattiSeat& own = *profiles_.front();
    canSee = own.dealt() == TeenPattiSeat::kCards && !own.seen() && !own.packed() && !gameover();
}

// A refused move changes nothing at the table, so no status comes to give the buttons back.
void TeenPattiSocketManager::OnMoveAnswered(const QString& text) {
    LogDebug("Move answered: " + text);
    // ShowTurn works from the last status, so it starts the turn of the same player again.
    if (ReadRecord<messageprint>(text).code == reply_code::kRefused && !gameover()) ShowTurn();
}

void TeenPattiSocketManager::GetTable() {
    Send("get-table", TPTableData{Session(), app.preferences.Get("Gettpboot")});
}

void TeenPattiSocketManager::CALL_Leave_table() {
    for (const char* key : {"create", "join"}) app.preferences.Delete(key);
    Send("leave-table", TabbleData{.user_id = Me(), .token = Session().token});
    app.preferences.Delete("table_id");
}

// Only a table seats the player, whatever the code beside it: an answer without one is told, and the table
// left.
bool TeenPattiSocketManager::Seats(const SocketResponse& reply) const {
    return !reply.table_data.empty() && !reply.table_data.front().table_id.isEmpty();
}

// Every connection asks for the seat again. After a redial the game that is on goes on, and one that has
// ended asks for the next itself once it has been shown.
void TeenPattiSocketManager::OnSeated() {
    tableIdText = "Table ID: " + tableId();
    // Restarting drops the delay of an earlier connection, so two of them never ask for a game.
    if (AwaitsAGame()) startDelay_.Restart(StartDelay());
}

// Asks for a game 7 s after seating. The question is put afresh after each wait, because a poll
// may have started a game in between.
Routine TeenPattiSocketManager::StartDelay() {
    co_await Wait(2s);
    waiting = AwaitsAGame();
    if (waiting()) app.audio.PlayTickingSound();
    co_await Wait(5s);
    waiting = false;
    if (AwaitsAGame()) StartGame();
}

// While a result is on show the answer is no, as that routine ends by starting the next game
// itself.
bool TeenPattiSocketManager::AwaitsAGame() const {
    return !game_.dealStarted && !result_.Running();
}

void TeenPattiSocketManager::Chaal(bool doubled) {
    SendMove("chaal", TPUserChaalData{Me(), doubled ? "1" : "0", game_.user_type, Session().token});
}

void TeenPattiSocketManager::GameSideShow() {
    const std::vector<TPGameUser>& users = status_.game_users;
    if (users.empty()) return;
    const auto own = std::ranges::find(users, Me(), &TPGameUser::user_id);
    // The list is taken as a ring: of A, B and C, B asks A, and A asks C.
    const TPGameUser& previous = own == users.begin() ? users.back() : *(own - 1);
    SendMove("slide-show", TPSlideShowData{Me(), previous.user_id, Session().token});
}

void TeenPattiSocketManager::AnswerSideShow(const QString& type) {
    if (!sideShowAsked() || status_.slide_show.empty()) return;
    // Cleared before sending, so a second click sends nothing.
    sideShowAsked = false;
    Send("do-slide-show", TPemitslideshowData{Session(), status_.slide_show.front().id, type});
}

// Takes in a status and brings the table in line with it. The order matters: the checks for a
// finished or a new game come before any drawing, and UpdateUI sets who is waiting before coins
// and cards are dealt to the others.
Routine TeenPattiSocketManager::Poll() {
    auto reply = co_await FetchStatus<Status>(Encoding::UrlEncoded, routes::TeenPattiStatus);
    if (!reply) co_return;
    status_ = std::move(*reply);
    const TableDetail& detail = status_.table_detail;
    ShowInfo(status_, "Teen Patti");
    limits = {"1. Boot Value - " + detail.boot_value, "2. Pot Value - " + detail.pot_limit,
              "3. Max Blind - " + detail.maximum_blind};
    // Who sits at the table is shown before the first game too; only a game gives them badges.
    const bool seated = showTableUsers(status_.table_users);
    // Without a log no game has been played yet, so there is nothing more to show.
    if (status_.game_log.empty()) co_return;

    gameId = status_.active_game_id;
    if (!seated) co_return GoHome();
    // A game that has been shown to its end has nothing more to say, and the next waits for that show.
    if (gameover() && result_.Running()) co_return;
    // gamestatus2 noted this game when its result show began, so a later status of it does not
    // start the show again.
    if (status_.game_status == kOver && endedGame_ == gameId) co_return;
    // The next game is on while the table still shows the last one, which has to be cleared first.
    if (gameover() && status_.game_status == kPlaying) ResetGame();

    showandsideshowbtn();
    UpdateUI();
    // Evaluated before `dealStarted` is set below, so the first status of a game throws no stake;
    // its coins come from the deal.
    const bool thrown = game_.dealStarted && ChaalAnim();
    if (status_.game_status == kPlaying && !std::exchange(game_.dealStarted, true))
        cardMotions_.Start(MoveAllCards());
    showfromtocard();
    // A later status replaces a figure that is still waiting for its coin.
    potLanding_.Restart(ShowPot(status_.game_amount, thrown ? kChaalCoinFlight : 0s));
    status_.game_status == kOver ? gamestatus2() : ShowTurn();
    ShowOwnCards();
}

void TeenPattiSocketManager::showandsideshowbtn() {
    // A player who is not in the game keeps the stakes shown before.
    if (FindUser(status_.game_users, Me())) {
        stake = Times(1, status_.table_amount);
        doubledStake = Times(2, status_.table_amount);
    }
    // The side show needs at least three players who have not packed.
    offersSideShow = std::ranges::count(status_.game_users, "0", &TPGameUser::packed) >= kFewestForSideShow;

    // The same request comes with every status while it is open. `slideShowBool_` lets it raise
    // the question once, so an answered one does not pop up again.
    if (status_.slide_show.empty() || status_.slide_show.front().prev_id != Me()) {
        sideShowAsked = false;
    } else if (!std::exchange(slideShowBool_, true)) {
        sideShowAsker = status_.slide_show.front().name;
        sideShowAsked = true;
    }
}

void TeenPattiSocketManager::UpdateUI() {
    // Once set, this stays until ResetGame clears `game_`; Chaal sends it along with each bet.
    if (std::ranges::count(status_.table_users, "1", &TableUser::user_type) > 0) game_.user_type = "1";
    for (TeenPattiSeat* seat : profiles_) {
        if (const TableUser* row = FindUser(status_.all_users, seat->Id()))
            seat->wallet = FormatNumber(row->wallet);
        // A status without players leaves the badges as they are.
        if (status_.game_users.empty()) continue;
        const TPGameUser* user = seat->occupied() ? FindUser(status_.game_users, seat->Id()) : nullptr;
        // Whoever sits at the table without being in the game is waiting, and gets neither coins
        // nor cards.
        seat->waiting = !user;
        seat->packed = user && user->packed == "1";
        // The player's own seat stays seen once it is, even if a status still says "0"; the others
        // follow the server.
        seat->seen = user && (user->seen != "0" || (seat == Myself() && seat->seen()));
    }
}

// Tells whether a coin was thrown.
bool TeenPattiSocketManager::ChaalAnim() {
    const TPGameLog& action = status_.game_log.front();
    const int seat = SeatOf(action.user_id);
    // A status may repeat the latest move. If its player is the one noted last, no coin is thrown;
    // the id is noted only for a player who has a seat.
    if (seat < 0 || std::exchange(game_.moveid, action.user_id) == action.user_id) return false;
    // The amount marks the coin as a stake. Boot coins have none, and coindistribute tells the two
    // apart by it.
    coins.Append({.fromSeat = seat, .amount = Times(1, action.amount), .spot = RandomBetween(0.0, 1.0)});
    app.audio.PlayCoinDrop();
    profiles_[seat]->showmoveanim(MoveName(action));
    return true;
}

// The amount is a copy, as `status_` may be replaced during the wait.
Routine TeenPattiSocketManager::ShowPot(QString amount, Seconds delay) {
    co_await Wait(delay);
    pot = amount;
}

Routine TeenPattiSocketManager::MoveAllCards() {
    waiting = false;
    countdown = 0;
    co_await Wait(200ms);
    // One boot coin from each seat in the game.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!profiles_[seat]->waiting()) coins.Append({.fromSeat = seat, .spot = RandomBetween(0.0, 1.0)});
    }
    // Deals in rounds, one card to each seat in turn. With five players that is 15 cards and 1.5
    // s. The third card at the player's own seat lets OfferSee offer a look.
    for (int card = 1; card <= TeenPattiSeat::kCards; ++card) {
        for (TeenPattiSeat* seat : profiles_) {
            if (seat->waiting()) continue;
            seat->dealt = card;
            app.audio.PlayCardFlipSound();
            co_await Wait(kBetweenCards);
        }
    }
}

// Only the two players of a side show get to see its cards.
void TeenPattiSocketManager::showfromtocard() {
    if (status_.slide_show.empty() || status_.slide_show_from_cards.empty() ||
        status_.slide_show_to_cards.empty())
        return;
    const TPGameUser& from = status_.slide_show_from_cards.front();
    const TPGameUser& to = status_.slide_show_to_cards.front();
    TeenPattiSeat* asker = SeatHolding(from.user_id);
    TeenPattiSeat* asked = SeatHolding(to.user_id);
    if (!asker || !asked || (asker != Myself() && asked != Myself())) return;
    const QString& id = status_.slide_show.back().id;
    // Shows each side show once, though later statuses still carry its cards.
    if (std::exchange(game_.showcardid, id) == id) return;
    // The player's own cards lie open now, so the offer to look at them must go.
    profiles_.front()->seen = true;
    asked->ShowFaces(to.Cards());
    asker->ShowFaces(from.Cards());
}

// Runs the dial at the seat whose turn it is and stops it at the others.
void TeenPattiSocketManager::ShowTurn() {
    for (TeenPattiSeat* seat : profiles_) {
        if (seat->Holds(status_.chaal)) {
            seat->StartChaal(kTurnDelay);
        } else {
            seat->StopChaal();
        }
    }
}

void TeenPattiSocketManager::ShowOwnCards() {
    if (status_.cards.empty()) return;
    TeenPattiSeat& own = *profiles_.front();
    const QStringList cards = status_.cards.front().Cards();
    own.seen = true;
    typetext = EvaluateMyThreeCard(cards);
    // The label is set with each status, the cards are turned over once a game. The motion runs in
    // `cardMotions_`, so ResetGame can break it off.
    if (!std::exchange(game_.cardsShown, true)) cardMotions_.Start(own.Reveal(cards, 200ms));
}

// Null for a user without a seat and for one who only waits for the next game, so callers have to
// test it.
TeenPattiSeat* TeenPattiSocketManager::SeatHolding(const QString& userId) const {
    const int seat = SeatOf(userId);
    return seat < 0 || profiles_[seat]->waiting() ? nullptr : profiles_[seat];
}
