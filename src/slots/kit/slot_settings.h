#pragma once

#include <map>

#include "slots/kit/pay_table.h"
#include "slots/kit/simple_tween.h"

// Everything that a scene decides about its machine.
namespace Quillon {

enum class WinLineFlashing { All, Sequenced, None };
enum class JackPotIncType { Const, Percent };
enum class WinAnimation { Blink, Scale, Jump, Frames };

struct ReelSettings {
    std::vector<int> symbOrder;  // The tape, from the bottom of the window upwards.
    Seconds addRotateTime{};
    Seconds spinStartDelay{};
    double spinStartRandomize = 0;  // A share, of 0.2 at most.
    bool randomStartPosition = false;
};

// Wind-up, main rotation and settling. Angles are degrees.
struct SpinMotion {
    EaseAnim inRotType = Ease::InOutSine;
    Seconds inRotTime = 200ms;
    double inRotAngle = 6;
    EaseAnim mainRotateType = Ease::Linear;
    Seconds mainRotateTime = 4s;
    double mainRotateTimeRandomize = 0;  // A share, of 0.2 at most.
    int spinSpeedMultiplier = 1;         // Further whole turns of the tape.
    EaseAnim outRotType = Ease::OutBack;
    Seconds outRotTime = 250ms;
    double outRotAngle = 7;
};

struct WinShowSettings {
    WinLineFlashing winLineFlashing = WinLineFlashing::All;
    Seconds lineWinShowTime = 3s;
    bool winSymbolParticles = true;
    WinAnimation winSymbolBehavior = WinAnimation::Scale;
    std::map<int, WinAnimation> privateWinBehaviors;  // By symbol id.
    int count = 3;                                    // Of blinks and pulses.
    bool hideSymbol = false;                          // Under a frame animation.
    // In reels and rows.
    QPointF topJumpTarget;
    QPointF bottomJumpTarget;
};

struct SlotSettings {
    std::vector<ReelSettings> reels;
    int windowSize = 3;
    int slotTilesCount = 16;
    SpinMotion motion;
    std::vector<std::vector<int>> lines;  // Payline 1 first; each a row for every reel.
    PayRules rules;
    WinShowSettings show;

    int defLineBet = 10;
    int maxLineBet = 500;
    int defAutoSpins = 5;
    int maxAutoSpins = 100;
    bool autoPlayFreeSpins = true;
    bool useLineBetMultiplier = true;
    bool useLineBetFreeSpinMultiplier = false;
    JackPotIncType jackPotIncType = JackPotIncType::Const;
    int jackPotIncValue = 1;

    bool useBigWinCongratulation = true;
    int minWin = 5000;
    int levelUpReward = 3000;
    double loseSpinLevelProgress = 0.5;
    double winSpinLevelProgress = 2;

    // The beginning of the scene's own preference keys. Without one the kit stores nothing.
    std::optional<QString> saveData;
};

}  // namespace Quillon
