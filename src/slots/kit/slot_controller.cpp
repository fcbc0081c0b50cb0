/*
 * Runs the machine's spin as a chain of coroutines. A press starts a loop that repeats whole spins
 * while automatic or free spins call for more. A spin clears the last win show, turns the reels,
 * has the win controller search the resting window, pays what was found and then plays the win
 * animations. The payment reads the results that the search leaves in the win controller, so the
 * search has to come after the reels stop and before the payment.
 */
#include "slots/kit/slot_controller.h"

namespace Quillon {
namespace {

// The reels always come to rest at the start of their tapes, which is where the server's symbols are written.
constexpr int kStopPosition = 0;

constexpr auto kSpinSound = "reel-loop.wav";
constexpr Seconds kSpinSoundLength = 300ms;
constexpr Seconds kBigWinTime = 3s;

}  // namespace

SlotController::SlotController(Services& services, SlotSettings scene)
    : Controller(services), settings(std::move(scene)) {
    for (const ReelSettings& reel : settings.reels) {
        reels.Append(
            {&slotGroupsBeh.emplace_back(app.clock, reel, settings.slotTilesCount, settings.windowSize)});
    }
    // The controls set their line count in their own constructor, before the connection below
    // exists, so the lines have to be told of it here once.
    winController.SelectLines(controls.selectedLinesCount(), false);

    connect(&controls, &SlotControls::SpinPressEvent, this, &SlotController::RunSlots);
    connect(&controls, &SlotControls::ChangeSelectedLinesEvent, &winController, &WinController::SelectLines);
    connect(&slotPlayer, &SlotPlayer::winCoinsChanged, this,
            [this] { controls.CountWinUpTo(slotPlayer.winCoins()); });
}

void SlotController::RunSlots() {
    // FinishSpin lowers the flag before the win show plays, so a press during the show starts a
    // new spin instead of waiting for the show to end.
    if (!slotsRunned()) spin_.Restart(SpinWhileWanted());
}

Routine SlotController::SpinWhileWanted() {
    do {
        co_await Spin();
        co_await WaitForPopUps();
        // With a count of 5, the fifth counted spin brings the counter to 5 and the mode goes off
        // before the loop condition is read. The test is >= because the count can be lowered while
        // the spins run.
        if (controls.autoSpinsCounter() >= controls.autoSpinCount()) controls.ResetAutoSpinsMode();
    } while (controls.automatic() || PlaysFreeSpin());
}

Routine SlotController::Spin() {
    // The cancel must come before the reset: it finds the tiles whose particles it turns off
    // through the stored wins, which the reset empties. Both must come before the reels turn,
    // while the cells still lead to the same tiles.
    winController.WinShowCancel();
    winController.ResetLineWinning();
    controls.JPWinCancel();

    Q_EMIT StartSpinEvent();
    slotsRunned = true;
    // A free spin is used up, or they would never end, and does not count as an automatic one.
    if (controls.HasFreeSpin()) {
        controls.freeSpins = controls.freeSpins() - 1;
    } else if (controls.automatic()) {
        controls.IncAutoSpinsCounter();
    }
    LogDebug(QString("Spins count from game start: %1").arg(++spinCount_));
    slotPlayer.SetWinCoinsCount(0);
    SetInputActivity(false);

    sound_.PlayClip(kSpinSound, kSpinSoundLength);
    co_await RotateSlots();
    sound_.StopAllClip();
    Q_EMIT EndSpinEvent();

    winController.SearchWinSymbols();
    // The jackpots grow on losing spins too, and before the payment, so a jackpot won now includes
    // this spin's growth.
    controls.IncreaseJackPots();
    if (!winController.HasAnyWinn()) {
        sound_.SoundPlayClick();
        slotPlayer.AddLevelProgress(settings.loseSpinLevelProgress);
        co_return FinishSpin(false);
    }

    co_await PayWins();
    co_await WaitForPopUps();
    slotPlayer.AddLevelProgress(settings.winSpinLevelProgress);
    winController.StartLineEvents();
    co_await WaitForPopUps();
    FinishSpin(PlaysFreeSpin());
    co_await winController.WinSymbolShowContinuous();
}

Routine SlotController::RotateSlots() {
    ParallelTween together;
    for (int reel = 0; reel < reels.count(); ++reel) {
        if (controls.hold.heldReels.contains(reel)) continue;
        together.Add(slotGroupsBeh[reel].NextRotateCylinderEase(motion, kStopPosition));
    }
    return together.Start();
}

Routine SlotController::PayWins() {
    winController.WinEffectsShow(settings.show.winSymbolParticles);
    co_await WaitForPopUps();
    const int jackPotCoins = co_await PayJackPot();

    const std::vector<WinData> wins = winController.Wins();
    const int coins = GetWinCoins(wins, settings.useLineBetMultiplier ? controls.lineBet() : 1);
    // PayJackPot has already added its coins to the player's, so they count in the win shown but
    // are not added again. With a jackpot of 500 and other wins of 200, the win shows 700 and 200
    // is added here. The sum is made in double so that it cannot overflow an int.
    slotPlayer.SetWinCoinsCount(double(jackPotCoins) + coins);
    slotPlayer.AddCoins(coins);
    if (coins >= 1 && coins >= settings.minWin && settings.useBigWinCongratulation) {
        co_await WaitForPopUps();
        app.gui.ShowMessage("", QString::number(coins), kBigWinTime);
    } else if (coins >= 1) {
        sound_.SoundPlayClick();
    }

    const int spins = GetWinSpins(wins, settings.useLineBetFreeSpinMultiplier ? controls.lineBet() : 1);
    if (spins >= 1) sound_.SoundPlayClick();
    controls.freeSpins = ClampCoins(double(controls.freeSpins()) + spins);

    if (const auto& scatters = winController.scatterWin; scatters && scatters->prize.winEvent)
        scatters->prize.winEvent();
    Q_EMIT EndWinCalcEvent();
}

Task<int> SlotController::PayJackPot() {
    const JackPotType type = winController.jackPot.type;
    const int coins = controls.JackPotAmount(type);
    if (coins < 1) co_return 0;

    slotPlayer.SetWinCoinsCount(coins);
    slotPlayer.AddCoins(coins);
    controls.JPWinShow(coins);
    const bool playsOn = controls.HasFreeSpin() || controls.automatic();
    co_await Wait(playsOn ? 5s : 3s);
    if (playsOn) controls.JPWinCancel();
    // SetJackPotCount raises the 0 to the jackpot's start amount, so a paid jackpot begins again
    // from there.
    controls.SetJackPotCount(0, type);
    co_return coins;
}

Routine SlotController::WaitForPopUps() {
    return WaitUntil([this] { return app.gui.HasNoPopUp(); });
}

void SlotController::FinishSpin(bool playsOn) {
    slotsRunned = false;
    if (!playsOn) SetInputActivity(true);
    sound_.PlayCurrentMusic();
}

void SlotController::SetInputActivity(bool activity) {
    // During automatic spins the spin button stays on, to stop them.
    controls.SetControlActivity(activity && !controls.HasFreeSpin(), activity || controls.automatic());
}

}  // namespace Quillon
