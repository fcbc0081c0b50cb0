// TeenPattiSocketManager: from a decided game to the request for the next.
#include "teenpatti/teen_patti_socket_manager.h"

using namespace teenpatti;

namespace {

constexpr Seconds kPerPotCoin = 100ms;
// The numbers 5 to 1, the last one cut short, and a last tick before the next game is asked for.
constexpr std::array<Seconds, 5> kCountdown{1s, 1s, 1s, 1s, 300ms};
constexpr Seconds kAfterCountdown = 700ms;

}  // namespace

void TeenPattiSocketManager::gamestatus2() {
    gameover = true;
    sideShowAsked = false;
    for (TeenPattiSeat* seat : profiles_) seat->StopChaal();
    if (status_.winner_user_id.isEmpty()) return;
    endedGame_ = gameId;
    result_.Restart(ShowWinner(status_));
}

// The status is taken by value: later ones arrive while this game is still being shown.
Routine TeenPattiSocketManager::ShowWinner(Status decided) {
    co_await Wait(500ms);
    if (std::ranges::count_if(decided.game_users, [](const TPGameUser& user) { return user.packed != "1"; }) >
        1) {
        co_await FaceOff(decided);
    } else {
        co_await Wait(2s);
    }

    for (const TPGameUser& user : decided.game_users) {
        TeenPattiSeat* seat = SeatHolding(user.user_id);
        if (!seat || user.card1.isEmpty()) continue;
        seat->dealt = TeenPattiSeat::kCards;
        co_await seat->Reveal(user.Cards(), 100ms);
    }

    TeenPattiSeat* winner = SeatHolding(decided.winner_user_id);
    const int winnerSeat = winner ? SeatOf(decided.winner_user_id) : -1;
    if (winner) {
        winner->winner = true;
        coindistribute(winnerSeat);
        winner == Myself() ? app.audio.PlayWinSound() : app.audio.PlayLoseSound();
    }
    co_await Wait(4s);
    co_await restartgamedelay(winnerSeat);
}

Routine TeenPattiSocketManager::FaceOff(Status decided) {
    for (TeenPattiSeat* side : {&mySide, &otherSide}) {
        side->ClearGame();
        side->name = "";
    }
    for (const TPGameUser& user : decided.game_users) {
        if (user.card1.isEmpty()) continue;
        const bool own = user.user_id == Me();
        TeenPattiSeat& side = own ? mySide : otherSide;
        side.Show({.user_id = user.user_id,
                   .name = user.name,
                   .profile_pic = own ? app.configuration.GetProfilePic() : user.profile_pic});
        side.ShowFaces(user.Cards());
    }
    faceOffLead = 0;
    faceOff = true;
    co_await Wait(2s);

    const bool won = decided.winner_user_id == Me();
    faceOffLead = won ? 1 : -1;
    won ? app.audio.PlayWinSound() : app.audio.PlayLoseSound();
    co_await Wait(2s);
    faceOff = false;
}

// The stakes of the game; the boot coins follow them at the restart.
void TeenPattiSocketManager::coindistribute(int seat) {
    coins.UpdateAll([seat](CoinRow& coin) {
        if (!coin.amount.isEmpty()) coin.toSeat = seat;
    });
}

Routine TeenPattiSocketManager::restartgamedelay(int winnerSeat) {
    potLanding_.Stop();
    pot = "0.0";
    typetext = "";
    for (TeenPattiSeat* seat : profiles_) seat->ClearGame();
    // The coins of the pot go to the winner one after another.
    for (int coin = 0; winnerSeat >= 0 && coin < coins.count(); ++coin) {
        if (coins[coin].toSeat >= 0) continue;
        coins.Update(coin, [winnerSeat](CoinRow& row) { row.toSeat = winnerSeat; });
        co_await Wait(kPerPotCoin);
    }
    co_await Wait(800ms);
    ResetGame();
    // A game that others started meanwhile is on the table at once.
    if (status_.game_status == cardroom::kPlaying) Start(Poll());
    co_await Wait(1s);

    for (int left = static_cast<int>(kCountdown.size()); const Seconds pause : kCountdown) {
        Tick(left--);
        co_await Wait(pause);
    }
    Tick(0);
    co_await Wait(kAfterCountdown);
    StartGame();
}

// Shows a number of the countdown, or only sounds, unless a game has begun meanwhile.
void TeenPattiSocketManager::Tick(int left) {
    if (game_.dealStarted) return;
    if (left > 0) countdown = left;
    app.audio.PlayTickingSound();
}

void TeenPattiSocketManager::ResetGame() {
    cardMotions_.Stop();
    potLanding_.Stop();
    game_ = {};
    coins.Clear();
    typetext = "";
    stake = "";
    doubledStake = "";
    gameover = false;
    for (TeenPattiSeat* seat : profiles_) seat->ClearGame();
}
