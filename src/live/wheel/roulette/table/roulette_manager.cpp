/*
 * Runs the table's rounds from two kinds of channel message: a timer text opens the betting, and a
 * status text ends it and starts the spin. Taps, repeats and cancels run as coroutines that carry
 * the round they were sent for and compare it with clothRound_ after the reply, so a late answer
 * leaves another round's total alone. When the wheel settles, ShowResult pays out from the pool.
 * Meanwhile restart waits by the clock, asks for the server's result and clears the cloth for the
 * next round.
 */
#include "live/wheel/roulette/table/roulette_manager.h"

#include "core/checks.h"
#include "core/scenes/game_scene.h"

using namespace roulette;

namespace routes {

constexpr Route RouletteCancelBet = WebRoute("//api/Roulette/cancel_bet");
constexpr Route RouletteRepeatBet = WebRoute("//api/Roulette/repeat_bet");

}  // namespace routes

namespace {

const GameScene kScene = GameScene::Of<RouletteManager>({
    .name = "Roulette",
    .group = "Roulette",
    .view = "live/wheel/roulette/table/RouletteTable.qml",
});

constexpr int kMostOnASpace = 3000;
constexpr int kResultsKept = 15;
constexpr Seconds kSpinTime = 16s;

struct BetData {
    QString bet;
    QString amount;
};
BOOST_DESCRIBE_STRUCT(BetData, (), (bet, amount))

struct RouletteBetResponse {
    std::vector<BetData> bet;
    int amount = 0;
    WalletFigure wallet;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(RouletteBetResponse, (), (bet, amount, wallet, code))

NumberRow InItsColour(const QString& winning) {
    // Text that names no pocket still gets a row, made from the words alone.
    const std::optional<int> pocket = PocketOf(winning);
    return pocket ? NumberRow::Of(*pocket) : NumberRow{winning};
}

}  // namespace

RouletteManager::RouletteManager(Services& services) : RouletteClient(services) {
    channel.Open({
        .timer = [this](const QString& text) { Onroulette_TimerResponse(text); },
        .status = [this](const QString& text) { OnrouletteStatus_statusResponse(text); },
        .disconnected = [this] { disconnected = true; },
    });
    connect(&wheel, &AmericanWheel::settled, this, &RouletteManager::ShowResult);
    connect(&rail, &ChipRail::pickedChanged, this, [this] {
        app.audio.ButtonClick();
        app.audio.PlayCoinDrop();
    });
    for (const PopupMotion* popup : std::initializer_list<PopupMotion*>{&history, &settings, &exitPanel})
        connect(popup, &PopupMotion::openChanged, this, [this] { app.audio.ButtonClick(); });
    connect(&app.player, &Player::walletChanged, this, &RouletteManager::FindLastInteractableButton);
    connect(this, &RouletteManager::gamestartChanged, this, &RouletteManager::OfferCancel);
    connect(&pool, &BetPool::totalBetChanged, this, &RouletteManager::OfferCancel);
    FindLastInteractableButton();
}

void RouletteManager::FindLastInteractableButton() {
    // The argument is false only from the close of the bets until restart ends, so a wallet change
    // during the spin passes false too.
    rail.UpdateButtonInteractability(gamestart() || !timeshow_);
    // At this table not even the first chip takes a tap that the wallet does not cover.
    rail.chips.UpdateAll([](ChipRow& chip) { chip.usable = chip.usable && chip.affordable; });
}

// However the stake got onto the cloth, tapped or repeated, it can be cancelled.
void RouletteManager::OfferCancel() {
    cancelButton = gamestart() && RoundIsOpen() && pool.totalBet() > 0 && !cancelling_;
}

void RouletteManager::Onroulette_TimerResponse(const QString& text) {
    // Only a tick that finds timeshow_ false opens a round. Later ticks just change the clock,
    // even during the spin.
    if (!timeshow_) Stopshowwait();
    timer.Show(text);
}

void RouletteManager::Stopshowwait() {
    timeshow_ = true;
    gamestart = true;
    rebetButton = true;
    resultText = "";
    winText = "";
    FindLastInteractableButton();
    Start(banner.PlaceBet(kBannerTime));
}

void RouletteManager::OnrouletteStatus_statusResponse(const QString& text) {
    // Read before TakeStatus, because the question is whether a round was known when this message
    // came.
    const bool first = roundId().isNull();
    const GameData round = TakeStatus(text);
    OfferCancel();
    if (first) ShowHistoryPrediction(InItsColour);
    // The end clears gamestart, so a repeated status for a decided round stops here and cannot
    // start a second spin.
    if (!gamestart()) return;

    if (round.IsOpen()) return FollowRound();
    if (!round.IsDecided()) return;

    gamestart = false;
    timer.Show("0");
    if (channel.ClaimEnd(round.id)) {
        Start(restart(round));
    } else {
        // No spin follows here, so restart will not drop timeshow_. Left true, it would keep later
        // ticks from opening a round.
        timeshow_ = false;
    }
}

// Chips of a round whose end never arrived are not this round's.
void RouletteManager::FollowRound() {
    // The exchange moves the cloth to the current round and yields the one it had. The clearing
    // below runs only if the two differ and chips still lie there.
    if (std::exchange(clothRound_, roundId()) == roundId() || pool.totalBet() == 0) return;
    pool.Clear();
    total_bet = 0;
    placedPreviousBet_ = false;
}

void RouletteManager::ClickedSpace(const QString& name) {
    const BetSpace* space = SpaceNamed(name);
    if (!space) return LogWarning("No bet is called " + name);

    const int amount = rail.chips[rail.picked()].value;
    const bool allowed = Pass(
        app.common,
        {
            {amount + pool.TotalOn(*space) > kMostOnASpace,
             "Bet more than 3000 cannot be placed on a single number"},
            {!RoundIsOpen() || !gamestart()},
            {app.configuration.Balance().value_or(Money()) <= Money::Rupees(amount), "Insufficient Balance"},
        });
    if (!allowed) return;
    // Has to come before the chip is laid, since on a change of round it would sweep the new chip
    // away too. It also sets the clothRound_ that Count compares.
    FollowRound();
    Start(SendChip(roundId(), *space, amount));
}

Routine RouletteManager::SendChip(QString round, const BetSpace& space, int amount) {
    app.audio.PlayCoinDrop();
    rebetButton = false;
    const int stake = pool.ApplyBet(space, amount);
    // Without an answer the chip stays, since the server may have taken it.
    const std::optional<bool> accepted = co_await Try(PutBet(round, space, amount));
    accepted == false ? pool.Remove(stake) : pool.Keep(stake);
    // A chip without an answer stays on the cloth but is not counted, so total_bet can be lower
    // than what the cloth shows.
    if (accepted == true) Count(round, amount);
}

void RouletteManager::Count(const QString& round, int amount) {
    if (round == clothRound_) total_bet = total_bet() + amount;
    floatingTexts.Append({QString("-%1").arg(amount)});
    // Every text lasts one second and new ones join at the end, so the first row is the one that
    // is due.
    After(1s, [this] { floatingTexts.Remove(0); });
}

void RouletteManager::Cancel_Bet() {
    app.audio.ButtonClick();
    RoundIsOpen() ? Start(CancelBet(roundId())) : ShowToast("Game not started");
}

Routine RouletteManager::CancelBet(QString round) {
    // Noted before the request goes out. If stakes 1 to 3 lie there and a fourth is tapped during
    // the wait, only the first three are taken off.
    const int lastStake = pool.LastStake();
    cancelling_ = true;
    OfferCancel();
    const auto reply = co_await Try(app.api.PostUrlEncoded<JsonResponse>(
        routes::RouletteCancelBet, app.configuration.SessionFields({{"game_id", round}})));
    // Unanswered or refused, the bets may well stand: Cancel is at hand again.
    cancelling_ = false;
    OfferCancel();
    if (!reply) co_return;
    if (reply->code != reply_code::kOk) co_return ShowToast("No bet to cancel");

    ShowToast(reply->message);
    app.configuration.StoreWallet(reply->wallet.WithTwoDecimals());
    // The wallet is stored whichever round the reply is for, but by now the cloth may carry a
    // later round's chips.
    if (round != clothRound_) co_return;
    pool.Cancel(lastStake);
    // Worked out from the stakes left rather than set to zero, because chips tapped during the
    // wait may have been accepted.
    total_bet = pool.KeptTotal();
}

void RouletteManager::Place_Previous_Bet() {
    app.audio.ButtonClick();
    rebetButton = false;
    if (!Pass(app.common,
              {{placedPreviousBet_, "Previous bets already placed"}, {!RoundIsOpen(), "Game not started"}}))
        return;
    FollowRound();
    Start(PreviousBet(roundId()));
}

Routine RouletteManager::PreviousBet(QString round) {
    // Set before the request, so that a second tap during the wait is turned away. A refusal lifts
    // it again, if the cloth is still on this round.
    placedPreviousBet_ = true;
    const auto reply = co_await app.api.PostUrlEncoded<RouletteBetResponse>(
        routes::RouletteRepeatBet, app.configuration.SessionFields({{"game_id", round}}));
    if (reply.code != reply_code::kOk) {
        if (round == clothRound_) placedPreviousBet_ = false;
        co_return ShowToast("No bets to be placed");
    }

    app.audio.PlayCoinDrop();
    app.configuration.StoreWallet(reply.wallet.WithTwoDecimals());
    Count(round, reply.amount);
    if (round != clothRound_) co_return;
    for (const BetData& repeated : reply.bet) {
        const BetSpace* space = SpaceWithCode(repeated.bet);
        // Chips are whole rupees, so 1250 paise become 12. An amount that does not parse counts as
        // 0 and ends in the warning below.
        const std::int64_t rupees = Money::Parse(repeated.amount).value_or(Money()).Paise() / 100;
        if (space && rupees > 0 && std::in_range<int>(rupees)) {
            pool.ApplyPreviousBet(*space, static_cast<int>(rupees));
        } else {
            LogWarning("Cannot stack the repeated bet " + repeated.bet);
        }
    }
}

void RouletteManager::showhistory() {
    // The panel's openChanged already plays the click, so only the refusal below plays its own.
    if (lastwinningprediction.count() > 0) return history.buttonclick();
    app.audio.ButtonClick();
    app.toast.Show("Please play atleast 1 round to view winning history", 1.5s);
}

Routine RouletteManager::restart(GameData round) {
    const std::optional<int> pocket = PocketOf(round.winning);
    if (!pocket) LogWarning("The wheel has no pocket " + round.winning);
    rail.DisableAllButtons();
    rebetButton = false;
    wheel.Spin(pocket);
    Start(banner.StopBet(kBannerTime));
    co_await Wait(kSpinTime);

    // Started without being awaited, so a slow answer does not hold up the clearing of the table.
    Start(GetResult(round.id));
    co_await Wait(1s);

    // A wheel that has settled was sent back by ShowResult. One still turning 17 seconds after the
    // start is sent back here.
    if (wheel.Spinning()) wheel.GoToOrigin();
    pool.Clear();
    // With no round on the cloth, a result that arrives from now on makes GetResult take the total
    // from the pool instead of setting it to 0.
    clothRound_.clear();
    timeshow_ = placedPreviousBet_ = false;
    Start(app.player.ReadWalletFromProfile(Encoding::UrlEncoded, "id"));
    ShowHistoryPrediction(InItsColour);
    FindLastInteractableButton();
}

void RouletteManager::ShowResult(int pocket) {
    const double totalWin = pool.ResolveBets(pocket);
    wheel.GoToOrigin();
    if (totalWin > 0) {
        winText = "WIN " + QString::number(totalWin, 'f', 2);
        app.audio.PlayHighlightWinSound();
    }
    resultColour = PocketColour(pocket);
    resultText = PocketText(pocket);
    results.Insert(0, NumberRow::Of(pocket));
    // The sixteenth result pushes the oldest to index 15, where it is dropped.
    results.Remove(kResultsKept, results.count() - kResultsKept);
    Start(winninghighlight(pocket));
}

Routine RouletteManager::winninghighlight(int pocket) {
    co_await Wait(1s);
    co_await Blink({StraightName(pocket)}, 3);
}

Routine RouletteManager::GetResult(QString round) {
    // Read before the wait, because total_bet is overwritten below and a loss is shown as this
    // stake.
    const double staked = total_bet();
    const BetResult result = co_await channel.GetResult(round);
    total_bet = round == clothRound_ ? 0 : pool.KeptTotal();
    const std::optional<bool> won = AnnounceResult(result);
    if (!won) co_return;

    winresulttext = *won ? ShortestDecimal(result.win_amount) : '-' + ShortestDecimal(staked);
    winPopup = *won;
    co_await Wait(4s);
    winPopup = false;
}
