#pragma once

#include <QPointer>
#include <set>

#include "core/controller.h"
#include "slots/kit/slot_settings.h"

namespace Quillon {

// Reels that sit the next spin out, and what that multiplies the total bet by.
struct HoldFeature {
    std::set<int> heldReels;
    int multiplier = 1;
};

// The stake, the lines, free and automatic spins, the jackpots' amounts, and the texts that show them.
class SlotControls : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, lineBet)
    PROPERTY(int, selectedLinesCount)
    PROPERTY(int, freeSpins)
    PROPERTY(bool, automatic)
    PROPERTY(int, autoSpinCount)
    PROPERTY(int, autoSpinsCounter)
    PROPERTY(bool, buttonsActive, true)
    PROPERTY(bool, spinButtonActive, true)
    PROPERTY(QString, winAmountText, "0")

public:
    SlotControls(Services& services, const SlotSettings& settings);

    Q_INVOKABLE void Spin_Click() { Q_EMIT SpinPressEvent(); }
    Q_INVOKABLE void AutoSpin_Click();
    Q_INVOKABLE void LineBetPlus_Click() { lineBet = ClampCoins(double(lineBet()) + kBetStep); }
    Q_INVOKABLE void LineBetMinus_Click() { lineBet = ClampCoins(lineBet() - kBetStep); }
    Q_INVOKABLE void MaxBet_Click();
    Q_INVOKABLE void LinesPlus_Click() { SetSelectedLinesCount(selectedLinesCount() + 1, true); }
    Q_INVOKABLE void LinesMinus_Click() { SetSelectedLinesCount(selectedLinesCount() - 1, true); }
    // Plays the lines up to that one or, if it is played already, those before it.
    Q_INVOKABLE void LineButton_Click(int number);
    Q_INVOKABLE void AutoSpinPlus_Click() { SetAutoSpinCount(autoSpinCount() + 1); }
    Q_INVOKABLE void AutoSpinMinus_Click() { SetAutoSpinCount(autoSpinCount() - 1); }

    void SetSelectedLinesCount(int count, bool burn);
    void SetControlActivity(bool activity, bool startButtonActivity);
    void IncAutoSpinsCounter() { autoSpinsCounter = autoSpinsCounter() + 1; }
    void ResetAutoSpinsMode() { automatic = false; }
    bool HasFreeSpin() const { return freeSpins() > 0; }
    int TotalBet() const { return ClampCoins(double(lineBet()) * selectedLinesCount() * hold.multiplier); }
    void CountWinUpTo(int coins) { winCoinsTween_.Tween(coins, kCoinsPerSecond); }

    int JackPotAmount(JackPotType type) const { return jackPots_.contains(type) ? jackPots_.at(type) : 0; }
    // Never below the jackpot's start amount.
    void SetJackPotCount(int count, JackPotType type);
    void IncreaseJackPots();
    void JPWinShow(int jackPotCoins);
    void JPWinCancel();

    HoldFeature hold;

Q_SIGNALS:
    void SpinPressEvent();
    void ChangeSelectedLinesEvent(int count, bool burn);

private:
    static constexpr int kBetStep = 5;
    static constexpr int kCoinsPerSecond = 100;

    void SetAutoSpinCount(int count);
    int Load(const char* key, int fallback) const;
    void Save(const char* key, int value);

    const SlotSettings& settings_;
    std::map<JackPotType, int> jackPots_;
    QPointer<WarningMessController> jackPotPopup_;
    TweenIntValue winCoinsTween_;
};

}  // namespace Quillon
