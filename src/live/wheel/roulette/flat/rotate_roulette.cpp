/*
 * Scripts the flat wheel's spin, with the wheel and the ball running side by side for the same
 * five seconds.
 */
#include "live/wheel/roulette/flat/rotate_roulette.h"

#include "live/wheel/roulette/pockets.h"

Routine RotateRoulette::Play(std::optional<int> pocket) {
    co_await Tween(closeUp, 1, 1s, Ease::OutSine);
    turn = 0;
    // Whole turns, so that each pocket ends where it began.
    co_await All(Tween(turn, -1440, 5s, Ease::Linear), RotateBall(pocket));
    co_await Wait(1s);
    co_await Tween(closeUp, 0, 1s, Ease::OutSine);
}

Routine RotateRoulette::RotateBall(std::optional<int> pocket) {
    ballAngle = 0;
    ballDrop = 0;
    co_await Tween(ballAngle, 1080, 3s, Ease::Linear);
    // Three whole laps end where they began, so this reset moves nothing on screen and the last
    // stretch can run straight to the pocket's angle.
    ballAngle = 0;
    if (!pocket) co_return;
    co_await All(Tween(ballAngle, roulette::PocketAngle(*pocket), 2s, Ease::Linear),
                 Tween(ballDrop, 1, 2s, Ease::InQuart));
}
