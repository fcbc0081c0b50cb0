/*
 * Runs the common part of a ring game's round. Follow reads each status: an open one sets the
 * crowd throwing, and the first closed one after it stops the crowd, closes betting and yields the
 * status. FinishRound must follow the game's show, or the strip is not redrawn for the next round.
 */
#include "live/common/ring_table.h"

#include "core/checks.h"

RingTable::RingTable(Services& services, const LiveGame& facts, int stripCells)
    : LiveTable(services, facts), strip(stripCells, facts.areas) {}

void RingTable::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    const std::initializer_list<Check> checks{
        {bet.amount == 0, "Insufficient balance"},
        {!gamestart(), "Please wait for the round to start"},
        {!lastStatus.open, "Game is not active"},
    };
    if (Pass(app.common, checks)) Start(PlaceBet(bet, {.coin = BetWay::Coin::WhenTaken}));
}

std::optional<RingTable::Status> RingTable::Follow(const QString& text, const Crowd::CoinText& coinText) {
    Status status = Receive(text);
    const GameData& round = status.Round();
    crowd.seated = true;
    crowd.displayprofiles(status.bot_user, coinText);
    // The exchange lets only the first status after FinishRound draw the strip.
    if (!std::exchange(showrecord_, true)) strip.ShowLast10Win(status.last_winning);

    if (round.IsOpen()) {
        FollowOpenRound(round.id);
        crowd.StartBet();
        return std::nullopt;
    }
    // A table joined while the round is closed has no crowd to stop, so it shows no end for that
    // round.
    if (!crowd.StopBet()) return std::nullopt;
    SetBetting(false);
    if (!channel.ClaimEnd(round.id)) return std::nullopt;
    AnnounceWinning(round);
    return status;
}

void RingTable::FinishRound() {
    coins.Clear();
    lamps.currentIndex = LampChase::kDark;
    showrecord_ = false;
    channel.GetTimer();
}
