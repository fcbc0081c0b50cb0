/*
 * Runs the Head and Tail table from two socket events. A status refreshes the player's totals and
 * the crowd, then either follows the open round or starts EndGame() once for a closed one; the
 * timer event opens betting and updates the clock. A tap counts its stake before the request is
 * sent, so ApplyReply() adds nothing and Withdraw() takes the stake off again. The results strip
 * is held back until the ending is over, so that it does not give the toss away.
 */
#include "live/dice/head_tail/ht_manager.h"

#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<HTManager>({
    .name = "HeadTail",
    .group = "HeadTail",
    .view = "live/dice/head_tail/HeadTail.qml",
});

// The values index the board, the server's totals and the codes in `areas` alike, so all must keep
// this order.
enum Area { kHead, kTail };

const LiveGame HeadTailConfig{
    .nameSpace = "/head_tail",
    .timerEvent = "head_tail_timer",
    .statusEvent = "head_tail_status",
    .roundKey = "htid",
    .placeBet = {WebRoute("//api/HeadTail/place_bet")},
    .getResult = {WebRoute("//api/HeadTail/get_result")},
    .areas = {"0", "1"},
};

struct HTRootObject : LiveStatus<> {
    QString my_head_bet;
    QString my_tail_bet;
};
BOOST_DESCRIBE_STRUCT(HTRootObject, (LiveStatus<>), (my_head_bet, my_tail_bet))

constexpr Seconds kBannerTime = 2.1s;
constexpr Seconds kTossTime = 3s;
constexpr int kTurnsInTheAir = 7;
constexpr Money kLongestInFull = Money::Rupees(10'000);

}  // namespace

HTManager::HTManager(Services& services) : LiveTable(services, HeadTailConfig) {
    channel.Open({
        .timer = [this](const QString& text) { OnTimer(text); },
        .status = [this](const QString& text) { OnStatus(text); },
    });
    channel.ReconnectOnResume();
    connect(&app.platform, &Platform::resumed, this,
            [this] { rail.UpdateButtonInteractability(gamestart()); });
    connect(&app.player, &Player::storedWalletChanged, this, &HTManager::ShowWallet);
    // The signal reports only later changes, so the present wallet is shown here.
    ShowWallet();
}

void HTManager::ShowWallet() {
    const QString& wallet = app.player.storedWallet();
    // Exactly 10,000 rupees still appears in full; only more goes through FormatNumber().
    shortWallet = Money::Parse(wallet) > kLongestInFull ? FormatNumber(wallet) : wallet;
}

void HTManager::OnTimer(const QString& text) {
    if (!lastStatus.received) return;
    if (OpenBetting()) strip.ShowLast10Win(lastStatus.last_winning);
    timer.Show(text);
}

void HTManager::OnStatus(const QString& text) {
    // Read before Receive() takes in the message, since afterwards even the first status would
    // count as received.
    const bool first = !lastStatus.received;
    const auto status = Receive<HTRootObject>(text);
    const GameData& round = status.Round();
    serversTotals_ = {status.my_head_bet.toDouble(), status.my_tail_bet.toDouble()};
    crowd.displayprofiles(status.bot_user, FormatNumber);
    if (first) strip.ShowLast10Win(status.last_winning);

    if (round.IsOpen()) {
        FollowOpenRound(round.id);
        ShowServersTotals();
        if (crowd.StartBet()) Start(banner.PlaceBet(kBannerTime));
    } else if (crowd.StopBet()) {
        rail.UpdateButtonInteractability(gamestart());
        // Statuses may repeat for a closed round; claiming its id keeps the ending from playing
        // twice.
        if (channel.ClaimEnd(round.id)) Start(EndGame(round));
    }
}

void HTManager::ShowServersTotals() {
    for (const Area area : {kHead, kTail}) board[area].own = serversTotals_[area];
}

void HTManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    if (bet.amount == 0 || !gamestart() || !lastStatus.open) return;
    // A stake that uses up the wallet exactly leaves 0 and is allowed.
    if (PaiseLeftAfter(bet) < 0) {
        ShowToast("Insufficient Balance");
        return rail.UpdateButtonInteractability(true);
    }
    Count(bet);
    Start(PlaceBet(bet, {.coinSound = false}));
}

// The stake was counted at the tap.
void HTManager::ApplyReply(const Bet& /*bet*/, const JsonResponse& reply) {
    if (reply.code == reply_code::kOk) app.configuration.StoreWallet(reply.wallet);
    rail.UpdateButtonInteractability(gamestart());
}

void HTManager::Withdraw(const Bet& bet) {
    // After the payout there is nothing left to take back.
    if (bet.roundId != roundId() || board[bet.area].total() < bet.amount) return;
    board.AddStake(bet.area, -bet.amount);
    // The server's last totals have the final word on the player's own amounts, whatever the
    // subtraction left.
    ShowServersTotals();
}

Routine HTManager::EndGame(GameData round) {
    co_await banner.StopBet(kBannerTime);

    AnnounceWinning(round);
    // Not awaited: the toss takes 3 s and the two waits below add up to 5 s, so the coin has
    // landed before the payout begins.
    Start(TossCoin(round.winning));
    timer.Show("0");
    co_await Wait(1s);

    crowd.onlineuser.Stop();
    co_await Wait(4s);

    Start(GetResult(round.id));
    const BetArea* area = board.Find(round.winning);
    // The player's stake is read here, before ClearAmounts() below. An unknown winner sends the
    // coins to Tail and pays the player none.
    coins.MoveAllCoinsIntoTop(area ? area->index() : kTail, area && area->own() > 0);
    ClearAmounts(round);
    co_await Wait(2s);

    strip.ShowLast10Win(lastStatus.last_winning);
    channel.GetTimer();
}

Routine HTManager::TossCoin(QString winning) {
    const double face = winning == game.areas[kHead] ? 0 : 180;
    app.audio.PlayCoinFlipSound();
    toss = 0;
    // Drops the full turns of the last toss but keeps the face. After Tail, 2700 degrees becomes
    // 180; without this, a second Tail would tween from 2700 to 2700 and the coin would not spin.
    turn = std::fmod(turn(), 360);
    Start(Tween(toss, 1, kTossTime, Ease::Linear));
    co_await Tween(turn, kTurnsInTheAir * 360 + face, kTossTime, Ease::OutSine);
    Highlight({winning}, 3);
}

Routine HTManager::GetResult(QString id) {
    co_await FetchResult(id);
    app.player.updatedata();
}
