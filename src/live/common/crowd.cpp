/*
 * Fills the seats from the server's list and throws invented coins while betting is open. StartBet
 * starts two endless loops, one for the seats and one for the online crowd, and StopBet ends both.
 * Whether these routines are running is the only record of the betting state, and both methods
 * answer from it.
 */
#include "live/common/crowd.h"

#include "engine/random.h"
#include "live/common/chip_rail.h"

namespace {

constexpr Seconds kShortestPause = 200ms;
constexpr Seconds kLongestPause = 600ms;

}  // namespace

Crowd::Crowd(Services& services, BetBoard& board, TableCoins& coins)
    : Controller(services), board_(board), coins_(coins) {
    // The rows must exist before a picture arrives, as each callback updates the row of its own
    // seat.
    seats.Assign(std::vector<BotsUser>(kSeats));
    for (int i = 0; i < kSeats; ++i) {
        pictures_.emplace_back(app.images, [this, i](const QImage& picture) {
            seats.Update(i, [&](BotsUser& seat) { seat.profileImage = picture; });
        });
    }
}

void Crowd::displayprofiles(const std::vector<BotUser>& users, const CoinText& coinText) {
    for (int i = 0; i < kSeats && i < std::ssize(users); ++i) {
        const QString coin = coinText(users[i].coin);
        // A row is touched only when its text differs, so a repeated status does not make the view
        // redraw it.
        if (seats[i].botName != users[i].name || seats[i].botCoin != coin) {
            seats.Update(i, [&](BotsUser& seat) {
                seat.botName = users[i].name;
                seat.botCoin = coin;
            });
        }
        pictures_[i].Set(users[i].avatar);
    }
}

bool Crowd::StartBet(Seconds delay) {
    if (throwing_.Running()) return false;
    seated = true;
    throwing_.Start(Throw(delay));
    return true;
}

bool Crowd::StopBet() {
    const bool wasBetting = throwing_.Running();
    throwing_.Stop();
    return wasBetting;
}

Routine Crowd::Throw(Seconds delay) {
    if (delay > 0s) co_await Wait(delay);
    onlineuser.Play();
    // Neither loop ends by itself, so the group counts as running until it is stopped, even during
    // the delay above.
    co_await All(KeepThrowing(true), KeepThrowing(false));
}

Routine Crowd::KeepThrowing(bool isAI) {
    LogDebug(isAI ? "AIBet started" : "OnlineBet started");
    for (;;) {
        const int value = kChipValues[RandomIndex(kChipValues.size())];
        BetArea& area = board_[RandomIndex(board_.Size())];
        // Raises only the total shown; the player's own stake is untouched, and nothing is sent to
        // the server.
        area.total = area.total() + value;
        coins_.Throw(value, isAI ? Spot::RandomSeat() : Spot::Online(), area.index());
        app.audio.PlayCoinDrop();
        co_await Wait(RandomBetween(kShortestPause, kLongestPause));
    }
}
