/*
 * Holds the player's side of the machine: the stake, the lines, the automatic spins and the
 * jackpot amounts. The setters for lines, automatic spins and jackpots bring a value into range
 * first, and the last two also store the result. The constructor sends stored spin counts and
 * jackpots through those setters, so a number that no longer fits the settings is corrected on
 * loading.
 */
#include "slots/kit/slot_controls.h"

#include <QLocale>

namespace Quillon {
namespace {

constexpr auto kAutoSpinsKey = "_ql_slot_autospins";
constexpr Seconds kJackPotPopupTime = 5s;

const char* KeyOf(JackPotType type) {
    return type == JackPotType::Mini   ? "_ql_slot_minijackpot"
           : type == JackPotType::Maxi ? "_ql_slot_maxijackpot"
                                       : "_ql_slot_megajackpot";
}

}  // namespace

SlotControls::SlotControls(Services& services, const SlotSettings& settings)
    : Controller(services),
      settings_(settings),
      winCoinsTween_(services.clock, 0, 500ms, 2s, true, [this](int coins) {
          winAmountText = QLocale(QLocale::English, QLocale::India).toString(coins);
      }) {
    lineBet = settings.defLineBet;
    selectedLinesCount = int(settings.lines.size());
    SetAutoSpinCount(Load(kAutoSpinsKey, settings.defAutoSpins));
    for (const JackPot& jackPot : settings.rules.jackPots)
        SetJackPotCount(Load(KeyOf(jackPot.type), 0), jackPot.type);
}

void SlotControls::AutoSpin_Click() {
    automatic = !automatic();
    // Switching off only lowers the flag: a spin under way runs to its end, and the spin loop
    // reads the flag after it.
    if (!automatic()) return;
    autoSpinsCounter = 0;
    Spin_Click();
}

void SlotControls::MaxBet_Click() {
    SetSelectedLinesCount(int(settings_.lines.size()), true);
    lineBet = settings_.maxLineBet;
}

void SlotControls::LineButton_Click(int number) {
    // With 5 lines selected, button 7 selects 7 and button 3 selects 2. Button 1 then asks for 0,
    // which the setter raises to 1.
    if (buttonsActive()) SetSelectedLinesCount(number <= selectedLinesCount() ? number - 1 : number, true);
}

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    count = std::max(std::min(count, int(settings_.lines.size())), 1);
    if (count == selectedLinesCount()) return;
    selectedLinesCount = count;
    Q_EMIT ChangeSelectedLinesEvent(count, burn);
}

void SlotControls::SetAutoSpinCount(int count) {
    autoSpinCount = std::max(std::min(count, settings_.maxAutoSpins), 1);
    Save(kAutoSpinsKey, autoSpinCount());
}

void SlotControls::SetControlActivity(bool activity, bool startButtonActivity) {
    buttonsActive = activity;
    spinButtonActive = startButtonActivity;
}

void SlotControls::SetJackPotCount(int count, JackPotType type) {
    const auto jackPot = std::ranges::find(settings_.rules.jackPots, type, &JackPot::type);
    if (jackPot == settings_.rules.jackPots.end()) return;
    jackPots_[type] = std::max(count, jackPot->start);
    Save(KeyOf(type), jackPots_[type]);
}

void SlotControls::IncreaseJackPots() {
    for (const JackPot& jackPot : settings_.rules.jackPots) {
        const double step = settings_.jackPotIncValue;
        // A percentage is taken from the start amount, not the present one, so growth is steady: a
        // start of 1000 and a step of 2 add 20 on each spin.
        const double growth =
            settings_.jackPotIncType == JackPotIncType::Const ? step : jackPot.start * step / 100;
        SetJackPotCount(ClampCoins(JackPotAmount(jackPot.type) + growth), jackPot.type);
    }
}

void SlotControls::JPWinShow(int jackPotCoins) {
    jackPotPopup_ = app.gui.ShowMessage("", QString::number(jackPotCoins), kJackPotPopupTime);
}

void SlotControls::JPWinCancel() {
    // The QPointer becomes null when the message is deleted, so a cancel after that does nothing.
    if (jackPotPopup_) jackPotPopup_->CloseWindow(false);
}

int SlotControls::Load(const char* key, int fallback) const {
    bool readable = false;
    const int stored =
        settings_.saveData ? app.preferences.Get(*settings_.saveData + key).toInt(&readable) : 0;
    // Without saveData the flag stays false, as it does for text that is not an int, and both give
    // the fallback. A stored 0 counts as read.
    return readable ? stored : fallback;
}

void SlotControls::Save(const char* key, int value) {
    if (settings_.saveData) app.preferences.Set(*settings_.saveData + key, QString::number(value));
}

}  // namespace Quillon
