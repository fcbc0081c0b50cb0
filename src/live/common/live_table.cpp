/*
 * Carries out the steps that the live tables share: opening and closing bets, placing one, and
 * announcing results. A tap becomes a Bet with its round, area and amount fixed, and PlaceBet
 * follows it through the reply. Since replies may arrive after the round has changed, the steps
 * compare round ids before they touch the board. The wallet in the configuration is the common
 * source for the chips and the balance checks, so it is stored before either is refreshed.
 */
#include "live/common/live_table.h"

#include "core/bet_outcome.h"
#include "core/checks.h"

LiveTable::LiveTable(Services& services, const LiveGame& facts) : Controller(services), game(facts) {
    // The flag depends on four values, so each of their signals recomputes it whole; a further
    // condition needs its own connection.
    const auto follow = [this] {
        running = gamestart() && timer.share() > 0 && !(banner.shown() && banner.closing());
    };
    connect(this, &LiveTable::gamestartChanged, this, follow);
    connect(&timer, &RoundTimer::shareChanged, this, follow);
    connect(&banner, &Banner::shownChanged, this, follow);
    connect(&banner, &Banner::closingChanged, this, follow);
}

void LiveTable::Disconnect() {
    channel.socket.Close();
    StopAllRoutines();
    crowd.StopBet();
    LogDebug("Disconnected: ");
    app.audio.StopEffect();
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

void LiveTable::SetBetting(bool open) {
    gamestart = open;
    rail.UpdateButtonInteractability(open);
}

bool LiveTable::OpenBetting() {
    if (gamestart()) return false;
    SetBetting(true);
    return true;
}

bool LiveTable::IsLastSecond() const {
    // The text is compared as shown, so this holds only while the label reads exactly 1.
    return timer.text() == "1" && channel.Settled();
}

void LiveTable::RunTimerOut() {
    timer.Show("0");
    crowd.onlineuser.Stop();
}

bool LiveTable::CloseDecided(const GameData& round) {
    if (!round.IsDecided()) return false;
    // Betting closes on every decided status, even when the claim below fails because the end was
    // already taken.
    SetBetting(false);
    return channel.ClaimEnd(round.id);
}

void LiveTable::ClearAmounts(const GameData& round) {
    if (roundId() == round.id) board.ResetAmounts();
}

void LiveTable::FollowOpenRound(const QString& id) {
    // The two conditions are independent: a reconnect within the same round clears the coins but
    // keeps the totals.
    if (channel.RememberRound(id)) board.ResetAmounts();
    if (channel.TakeReconnected()) coins.Clear();
}

std::int64_t LiveTable::PaiseLeftAfter(const Bet& bet) const {
    // A missing wallet counts as empty, so a stake of 50 rupees gives -5000.
    return app.configuration.Balance().value_or(Money()).Paise() - Money::Rupees(bet.amount).Paise();
}

bool LiveTable::LeavesChange(const Bet& bet) {
    // The closed round has no message of its own. The last check also refuses a balance of exactly
    // zero, which is what leaves some change.
    const std::initializer_list<Check> checks{
        {bet.amount == 0, "Insufficient balance"},
        {!lastStatus.open},
        {PaiseLeftAfter(bet) <= 0, "Insufficient Balance"},
    };
    return Pass(app.common, checks);
}

void LiveTable::Count(const Bet& bet) {
    if (bet.roundId == roundId()) board.AddStake(bet.area, bet.amount);
}

Routine LiveTable::PlaceBet(Bet bet, BetWay way) {
    // Yields the coin's number, which is needed to take that same coin back later.
    const auto drop = [&] {
        const int coin = coins.Throw(bet.amount, bet.from, bet.area);
        if (way.coinSound) app.audio.PlayCoinDrop();
        return coin;
    };
    const std::optional<int> coin = way.coin == BetWay::Coin::AtTap ? std::optional(drop()) : std::nullopt;

    // A failed request yields no reply instead of ending the routine, so the coin can still be
    // taken back below.
    const std::optional<JsonResponse> reply =
        co_await Try(channel.PlaceBet(bet.roundId, game.areas.at(bet.area), bet.amount));
    // A code that is neither 200 nor 406 stands unless the coin waits for acceptance. Such a bet
    // keeps its coin and stores the wallet, but ApplyReply does not count its stake.
    const bool stands = reply && reply->code != reply_code::kRefused &&
                        (way.coin != BetWay::Coin::WhenTaken || reply->code == reply_code::kOk);
    if (stands) {
        // A reply that comes in a later round drops no coin, though its wallet is still applied.
        if (way.coin == BetWay::Coin::WhenTaken && bet.roundId == roundId()) drop();
        co_return ApplyReply(bet, *reply);
    }

    if (coin) coins.TakeBack(*coin, bet.from);
    Withdraw(bet);
    if (!reply) co_return;
    if (way.quietRefusal && reply->code == reply_code::kRefused)
        co_return LogDebug("Putbet:" + reply->message);
    ShowToast(reply->message);
}

void LiveTable::ApplyReply(const Bet& bet, const JsonResponse& reply) {
    // Must come before the chips are measured, as they read the stored wallet.
    app.configuration.StoreWallet(reply.wallet);
    if (reply.code == reply_code::kOk) Count(bet);
    rail.UpdateButtonInteractability(gamestart());
}

void LiveTable::Highlight(const QStringList& codes, int times) {
    app.audio.PlayHighlightWinSound();
    board.Blink(codes, times, 500ms);
}

void LiveTable::AnnounceWinning(const GameData& round) {
    ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
}

void LiveTable::AnnounceResult(const BetResult& result) {
    if (result.code == reply_code::kWon) {
        AnnounceWin(result);
    } else if (result.code == reply_code::kLost) {
        app.audio.PlayLoseSound();
        ToastLoss(result);
    }
}

bool LiveTable::AnnounceAnyWin(const BetResult& result) {
    const bool won = IsAnyWin(result);
    // What is no win goes on to AnnounceResult, which shows a loss or stays silent.
    won ? AnnounceWin(result) : AnnounceResult(result);
    return won;
}

Routine LiveTable::FetchResult(QString id) {
    AnnounceResult(co_await channel.GetResult(id));
}

Routine LiveTable::FetchAnyWin(QString id) {
    AnnounceAnyWin(co_await channel.GetResult(id));
}

void LiveTable::ToastLoss(const BetResult& result) {
    ShowToast(LossMessage(result));
}

void LiveTable::AnnounceWin(const BetResult& result) {
    app.audio.PlayWinSound();
    ShowToast(WinMessage(result));
}
