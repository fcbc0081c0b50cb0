/*
 * Keeps the kit's coins, level and level progress, loading them on construction and storing them
 * as they change. The preference keys do not include saveData, which here only switches storing on
 * or off, so scenes that store share one score.
 */
#include "slots/kit/slot_player.h"

#include <cmath>

namespace Quillon {
namespace {

constexpr auto kCoinsKey = "ql_slot_coins";
constexpr auto kLevelKey = "ql_slot_level";
constexpr auto kLevelProgressKey = "ql_slot_level_progress";
constexpr double kProgressPerLevel = 100;

}  // namespace

SlotPlayer::SlotPlayer(Services& services, const SlotSettings& settings)
    : Controller(services), settings_(settings) {
    const double wallet = std::nearbyint(double(app.configuration.Balance().value_or(Money()).Paise()) / 100);
    LogDebug("Defalut coins::" + ShortestDecimal(wallet));
    coins = ClampCoins(Load(kCoinsKey, wallet));
    level = ClampCoins(Load(kLevelKey, 0));
    levelProgress = Load(kLevelProgressKey, 0);
}

void SlotPlayer::SetCoinsCount(double count) {
    coins = ClampCoins(count);
    Save(kCoinsKey, coins());
}

void SlotPlayer::SetLevelProgress(double progress) {
    // A progress of 200 gives two levels at once, one signal with twice the reward, and a progress
    // of 0.
    const int gained = ClampCoins(progress / kProgressPerLevel);
    levelProgress = gained > 0 ? 0 : std::max(progress, 0.0);
    Save(kLevelProgressKey, levelProgress());
    if (gained == 0) return;

    level = ClampCoins(double(level()) + gained);
    Save(kLevelKey, level());
    Q_EMIT ChangeLevelEvent(level(), qint64(settings_.levelUpReward) * gained);
}

double SlotPlayer::Load(const char* key, double fallback) const {
    bool readable = false;
    const double stored = app.preferences.Get(key).toDouble(&readable);
    return settings_.saveData && readable && std::isfinite(stored) ? stored : fallback;
}

void SlotPlayer::Save(const char* key, double value) {
    if (settings_.saveData) app.preferences.Set(key, ShortestDecimal(value));
}

}  // namespace Quillon
