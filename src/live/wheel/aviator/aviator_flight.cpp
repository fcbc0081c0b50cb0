/*
 * Runs the timed picture of a flight. Climb moves the elapsed time and the multiplier together,
 * burstanim plays the blast, and Reset then returns to waiting and counts down from the seconds
 * that SetTime stored.
 */
#include "live/wheel/aviator/aviator_flight.h"

namespace {

constexpr Seconds kBlastTime = 2.3s;
constexpr Seconds kDriftTime = 120s;
constexpr int kLongestCountdown = 60;

}  // namespace

Routine AviatorFlight::Climb(aviator::AviatorGameData flight) {
    // A blast or countdown still running would otherwise set the phase back to Waiting in
    // mid-flight.
    reset_.Stop();
    gameStart_ = !flight.CrashesAtOnce();
    elapsed = 0;
    multiplier = 1;
    phase = Flying;
    if (flight.CrashesAtOnce()) co_return;

    co_await Tween(flight.sec, Ease::Linear, [&](double share) {
        elapsed = (flight.sec * share).count();
        multiplier = flight.MultiplierAt(share);
    });
}

void AviatorFlight::burstanim() {
    blast = 0;
    phase = Blasted;
    reset_.Restart(Reset());
}

Routine AviatorFlight::Reset() {
    co_await Tween(blast, 1, kBlastTime, Ease::Linear);
    phase = Waiting;
    elapsed = 0;
    // With 3 stored it shows 3, 2 and 1 for a second each; 0 ends the loop and leaves 1 showing.
    for (int seconds = time_; ShowCountdown(seconds); --seconds) co_await Wait(1s);
}

void AviatorFlight::DriftScenery() {
    scenery = 0;
    drift_.Restart(Tween(scenery, 1, kDriftTime, Ease::Linear));
}

void AviatorFlight::SetTime(const QString& seconds) {
    const double sent = seconds.toDouble();
    // 12.7 becomes 12, while 61 or a text that is no number becomes 0, which shows no new
    // countdown.
    time_ = sent >= 1 && sent <= kLongestCountdown ? static_cast<int>(sent) : 0;
    if (gameStart_) return;
    reset_.Stop();
    phase = Waiting;
    ShowCountdown(time_);
}

bool AviatorFlight::ShowCountdown(int seconds) {
    if (seconds < 1) return false;
    countdown = seconds;
    return true;
}
