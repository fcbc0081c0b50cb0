// TeenPattiSocketManager: from a decided game to the request for the next.
#include "teenpatti/teen_patti_socket_manager.h"

using namespace teenpatti;

namespace {

constexpr int kCountdownFrom = 5;
constexpr Seconds kPerPotCoin = 100ms;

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
        coindistribute(winnerSeat, false);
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

void TeenPattiSocketManager::coindistribute(int seat, bool bootCoins) {
    coins.UpdateAll([&](CoinRow& coin) {
        if (coin.amount.isEmpty() == bootCoins) coin.toSeat = seat;
    });
}

Routine TeenPattiSocketManager::restartgamedelay(int winnerSeat) {
    const auto potCoins = std::ranges::count(coins(), -1, &CoinRow::toSeat);
    coindistribute(winnerSeat, true);
    pot = "0.0";
    typetext = "";
    for (TeenPattiSeat* seat : profiles_) seat->ClearGame();
    co_await Wait(potCoins * kPerPotCoin + 800ms);
    ResetGame();
    // A game that others started meanwhile is on the table at once.
    if (status_.game_status == cardroom::kPlaying) Start(Poll());
    co_await Wait(1s);

    for (int left = kCountdownFrom; left > 0; --left) {
        if (!game_.dealStarted) {
            countdown = left;
            app.audio.PlayTickingSound();
        }
        co_await Wait(1s);
    }
    StartGame();
}

void TeenPattiSocketManager::ResetGame() {
    cardMotions_.Stop();
    game_ = {};
    coins.Clear();
    typetext = "";
    gameover = false;
    for (TeenPattiSeat* seat : profiles_) seat->ClearGame();
}
