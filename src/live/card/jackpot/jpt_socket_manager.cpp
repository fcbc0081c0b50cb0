/*
 * Runs a three-card table with bets on six classes of hand. The timer opens the betting; statuses
 * bring the server's totals for each area and, when decided, start the closing routine. The
 * player's own stakes are counted here from the replies to bets, apart from those totals.
 */
#include "live/card/jackpot/jpt_socket_manager.h"

#include "core/checks.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<JPTSocketManager>({
    .name = "Jackpot",
    .group = "Jackpot",
    .view = "live/card/jackpot/Jackpot.qml",
});

const LiveGame JackpotTeenPattiConfig{
    .nameSpace = "/jackpot",
    .timerEvent = "jackpot_timer",
    .statusEvent = "jackpot_status",
    .roundKey = "jptid",
    .placeBet = {WebRoute("//api/jackpot/place_bet")},
    .getResult = {WebRoute("//api/jackpot/get_result")},
    .areas = NumberedCodes(1, 6),
};

// Adds six totals to the common status. They stay text until they are put on the board, where
// empty text becomes 0.
struct jktRoot : LiveStatus<> {
    QString high_card_amount;
    QString pair_amount;
    QString color_amount;
    QString sequence_amount;
    QString pure_sequence_amount;
    QString set_amount;

    // The order is that of the areas, from the strongest hand to the weakest: index 0, code "1",
    // is the set and index 5, code "6", the high card. Changing it would put totals on the wrong
    // areas.
    std::array<QString, 6> AmountsByArea() const {
        return {set_amount,   pure_sequence_amount, sequence_amount,
                color_amount, pair_amount,          high_card_amount};
    }
};
// All six amounts must be listed, or code that walks the described members would miss them.
BOOST_DESCRIBE_STRUCT(jktRoot, (LiveStatus<>),
                      (high_card_amount, pair_amount, color_amount, sequence_amount, pure_sequence_amount,
                       set_amount))

constexpr Seconds kTurnTime = 300ms;

}  // namespace

JPTSocketManager::JPTSocketManager(Services& services) : LiveTable(services, JackpotTeenPattiConfig) {
    channel.Open({
        .timer = [this](const QString& text) { On_jack_pot_timerResponse(text); },
        .status = [this](const QString& text) { OnJackpot_TeenPatti_statusResponse(text); },
    });
}

void JPTSocketManager::On_jack_pot_timerResponse(const QString& text) {
    if (OpenBetting()) Start(banner.PlaceBet(2s, 500ms));
    timer.Show(text);
}

void JPTSocketManager::OnJackpot_TeenPatti_statusResponse(const QString& text) {
    const auto status = Receive<jktRoot>(text);
    const GameData& round = status.Round();
    strip.ShowLast10Win(status.last_winning);
    // The strip is still kept current, but amounts and the round's end are ignored while no
    // betting has been started.
    if (!gamestart()) return;

    // The first status of a new round clears the old amounts; the server's totals show from the
    // next status on.
    if (channel.RememberRound(round.id)) {
        board.ResetAmounts();
    } else {
        for (int area = 0; const QString& amount : status.AmountsByArea())
            board[area++].total = amount.toDouble();
    }
    // The routine gets copies of the round and its cards, since this status is gone when the
    // handler returns.
    if (CloseDecided(round)) Start(gameover(round, status.game_cards));
}

void JPTSocketManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    const std::initializer_list<Check> checks{
        {bet.amount == 0, "Insuffiecient Balance"},
        {!gamestart() || !lastStatus.received, "Please wait for the round to start"},
    };
    if (!Pass(app.common, checks)) return;
    // Sent before the server has replied, so the view moves at once even if the bet is refused
    // later. PlaceBet is told to send no coin of its own.
    Q_EMIT placebetanim(area);
    Start(PlaceBet(bet, {.coin = BetWay::Coin::None}));
}

// The areas' totals are the server's, so a stake is added to the player's own only.
void JPTSocketManager::ApplyReply(const Bet& bet, const JsonResponse& reply) {
    app.configuration.StoreWallet(reply.wallet);
    BetArea& staked = board[bet.area];
    // A late reply must not add its stake to a newer round, so the bet's round is compared with
    // the current one. The wallet is stored in either case.
    if (reply.code == reply_code::kOk && bet.roundId == roundId()) staked.own = staked.own() + bet.amount;
    app.audio.PlayCoinDrop();
    rail.UpdateButtonInteractability(gamestart());
}

// The steps take 2 s for the banner, 2.5 s for the cards, 3.5 s for the highlight and 2 s before
// the cards go down, 10 s in all.
Routine JPTSocketManager::gameover(GameData round, std::vector<GameCard> cards) {
    AnnounceWinning(round);
    timer.Show("0");
    co_await banner.StopBet(2s);

    hand.TurnUp(cards, kTurnTime);
    co_await Wait(2.5s);

    app.player.updatedata();
    Highlight({round.winning}, 4);
    co_await Wait(3.5s);

    Start(FetchAnyWin(round.id));
    ClearAmounts(round);
    co_await Wait(2s);

    hand.TurnDown(kTurnTime);
}
