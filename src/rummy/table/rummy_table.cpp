// RummyTable: the conversation with the server.
#include "rummy/table/rummy_table.h"

#include "core/scenes/game_scene.h"

using namespace cardroom;
using namespace rummy;

namespace {

// The variant is passed on by address and RummyTable holds a reference to it, so it must outlive
// the tables, as the namespace constants do.
GameScene SceneOf(const Variant& variant, const char* group) {
    return GameScene::Of<RummyTable>({.name = variant.scene, .group = group, .view = "rummy/table/Rummy.qml"},
                                     &variant);
}

const std::array kScenes{SceneOf(kPoint, "point"), SceneOf(kPool, "pool"), SceneOf(kDeal, "deal")};

constexpr auto kMessageToShare = "Check out this awesome app!";
// The tables are open to all, so an invitation carries no code.
constexpr auto kTableCode = "";

}  // namespace

// The seats must exist before Listen(), which connects to Myself(), and the handlers are in place
// before Open() is called.
RummyTable::RummyTable(Services& services, const Variant* variant) : CardTable(services), variant_(*variant) {
    // Deal rummy is for two. The others seat six unless the stored choice is exactly "2".
    const bool twoPlayers = Is(Game::Deal) || app.preferences.Get(variant_.playersKey) == "2";
    AddSeats<TableSeat>(twoPlayers ? 2 : 6);
    Listen();
    Open(variant_.nameSpace, "rummy_timer");
}

void RummyTable::Listen() {
    socket.On("my-card", [this](const QString& text) { OnMyCard(text); });
    // This reply carries the card in `cards`, the one to get-drop-card in `card`. An empty list is
    // ignored in both.
    socket.On("get-card", [this](const QString& text) {
        const auto reply = ReadRecord<OneCard>(text);
        if (!reply.card.empty()) hand.InatntiateSingleCard(reply.card.front().cards, RummyHand::ClosedDeck);
    });
    socket.On("get-drop-card", [this](const QString& text) {
        const auto reply = ReadRecord<OneCard>(text);
        if (!reply.card.empty()) hand.InatntiateSingleCard(reply.card.front().card, RummyHand::OpenPile);
    });
    socket.On("drop-card", [this](const QString& text) { OnDropCard(text); });
    socket.On("start-game", [this](const QString& text) { OnStartGame(text); });
    // What comes of these reaches the table with the next status.
    for (const QString event : {"pack-game", "declare", "declare-back", "wrong-delclare"}) {
        // The name is captured by value, because the loop variable is gone when the handler runs.
        socket.On(event, [event](const QString& text) { LogDebug(event + ": " + text); });
    }

    connect(this, &CardTable::chaaltimerChanged, this, [this] {
        if (!Is(Game::Point)) return;
        // 1 and anything above 10 give the start text, so 11 shows the words while 10 down to 2
        // show the number.
        join = chaaltimer() == 1 || chaaltimer() > 10 ? "Lets Start!!!" : QString::number(chaaltimer());
    });
    // ShowPrompt() works the prompt out afresh from the values connected here and below. A new
    // condition in it needs its own connection, or the prompt goes stale.
    for (const auto changed : {&TableSeat::packedChanged, &TableSeat::timerShownChanged}) {
        connect(Myself(), changed, this, &RummyTable::ShowPrompt);
    }
    for (const auto changed :
         {&RummyHand::canplayChanged, &RummyHand::discardglowChanged, &RummyHand::mustDiscardChanged}) {
        connect(&hand, changed, this, &RummyTable::ShowPrompt);
    }
    connect(this, &RummyTable::canDeclareBackChanged, this, &RummyTable::ShowPrompt);
    // `canDrop` needs both the word of the status and a dealt hand, and either may come last.
    connect(&hand, &RummyHand::dealtChanged, this, &RummyTable::ShowDrop);
    connect(this, &CardTable::disconnectedChanged, this, [this] {
        if (!disconnected()) return;
        if (!Is(Game::Point)) ForgetPolls();
        // The answer to a discard is lost with the link.
        hand.MoveCardBack();
    });
}

void RummyTable::GetTable() {
    const Preferences& stored = app.preferences;
    // A game without a key, such as point rummy with its `idKey`, sends an empty string.
    const auto choice = [&](const char* key) { return key ? "" + stored.Get(key) : QString(); };
    SendTable("get-table", choice(variant_.playersKey), choice(variant_.bootKey), choice(variant_.idKey));
}

void RummyTable::CALL_Leave_table() {
    if (Is(Game::Point)) in_game_ = false;
    SendTable("leave-table", {}, {}, {});
}

void RummyTable::SendTable(const QString& event, const QString& players, const QString& boot,
                           const QString& id) {
    const auto [user, token] = Session();
    // The fields are filled by position: deal takes the table id first, the other two take it
    // last.
    if (Is(Game::Deal)) return socket.Emit(event, TabbleData{id, user, token, players, {}, boot});
    socket.Emit(event, PointRummyTableData{user, token, players, {}, boot, id});
}

void RummyTable::SendHand(const QString& event) {
    socket.Emit(event, GamePackData{Session(), hand.cardswithme()});
}

void RummyTable::API_CALL_drop_card(const QString& code) {
    // With the link down no reply would come to settle the card, so it goes back at once.
    if (!socket.connected()) return hand.MoveCardBack();
    socket.Emit("drop-card", GameCardDropData{code.toUpper(), Me(), Session().token, hand.cardswithme()});
}

void RummyTable::API_CALL_declareBack() {
    SendHand("declare-back");
    // Counts as declared only with the link up; otherwise the offer stays for another try.
    // ShowPlayers() reads the flag too, which keeps the next status from making the offer again.
    game_.declaredBack = socket.connected();
    canDeclareBack = !game_.declaredBack;
}

void RummyTable::OnMyCard(const QString& text) {
    QStringList cardNames;
    for (const CardData& card : ReadRecord<JsonCardData>(text).cards) cardNames << card.card;
    // The joker comes from the last status, which Poll() stored before it asked for these cards.
    hand.Deal(cardNames, status_.joker);
}

void RummyTable::OnDropCard(const QString& text) {
    messageprint reply;
    try {
        reply = ReadRecord<messageprint>(text);
    } catch (const Failure& failure) {
        // An unreadable reply is treated as a refusal; otherwise the card would be neither
        // discarded nor returned.
        LogFailure(failure);
        return hand.MoveCardBack();
    }
    if (reply.code == reply_code::kOk) return hand.DiscardAfterONResponse();
    hand.MoveCardBack();
    ShowToast(reply.message);
}

void RummyTable::OnStartGame(const QString& text) {
    LogDebug("start-game: " + text);
    if (Is(Game::Deal)) return;
    const auto reply = ReadRecord<GameResponse>(text);
    if (!reply.game_id.isEmpty()) gameId = reply.game_id;
    // Point rummy reports every code but kOk, pool only kRefused. Deal has returned above.
    if (Is(Game::Point) ? reply.code != reply_code::kOk : reply.code == reply_code::kRefused)
        ShowToast(reply.message);
}

void RummyTable::OnInviteButtonClick() {
    const QString site = app.configuration.Url(WebRoute("/"));
    app.platform.SendChooser(
        "Share via",
        QString("%1 %2/nPlease download the game Via: %3").arg(kMessageToShare, kTableCode, site));
}

void RummyTable::ShowPrompt() {
    const auto [word, line] = [this]() -> std::pair<QString, QString> {
        // The order is the priority: a dropped hand hides everything else, and a pending
        // back-declaration outranks the turn. If none applies, both texts are empty.
        if (Myself()->packed()) return {"Dropped", "Wait for the next game"};
        if (canDeclareBack()) return {"Declared", "Group your cards, then declare"};
        // The turn is told together with its timer, which waits for the deal to end.
        if (!Myself()->timerShown() || !hand.canplay() || !hand.discardglow()) return {};
        return {"Your turn", hand.mustDiscard() ? "Discard or finish" : "Pick a card"};
    }();
    prompt = word;
    hint = line;
}
