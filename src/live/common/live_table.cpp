#include "live/common/live_table.h"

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

void LiveTable::FollowOpenRound(const QString& id) {
    if (channel.RememberRound(id)) board.ResetAmounts();
    if (channel.TakeReconnected()) coins.Clear();
}

std::int64_t LiveTable::PaiseLeftAfter(const Bet& bet) const {
    return app.configuration.Balance().value_or(Money()).Paise() - Money::Rupees(bet.amount).Paise();
}

void LiveTable::Count(const Bet& bet) {
    if (bet.roundId == roundId()) board.AddStake(bet.area, bet.amount);
}

Routine LiveTable::PlaceBet(Bet bet) {
    const JsonResponse reply = co_await Send(bet);
    if (reply.code == reply_code::kRefused) co_return ShowToast(reply.message);

    app.configuration.StoreWallet(reply.wallet);
    if (reply.code == reply_code::kOk) Count(bet);
    rail.UpdateButtonInteractability(gamestart());
}

void LiveTable::AnnounceWinning(const GameData& round) {
    ShowToast("winning: " + round.winning + " , Game Id: " + round.id);
}

void LiveTable::AnnounceResult(const BetResult& result) {
    if (result.code == reply_code::kWon) {
        AnnounceWin(result);
    } else if (result.code == reply_code::kLost) {
        app.audio.PlayLoseSound();
        ShowToast("Better Luck Next Time, You Lost " + ShortestDecimal(result.diff_amount));
    }
}

void LiveTable::AnnounceWin(const BetResult& result) {
    app.audio.PlayWinSound();
    ShowToast("congratulation!! You Won " + ShortestDecimal(result.win_amount));
}
