#pragma once

#include "core/controller.h"
#include "slots/kit/slot_settings.h"

namespace Quillon {

// The kit's own score. Its coins start from the wallet and never find their way back into it.
class SlotPlayer : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, coins)
    PROPERTY(int, winCoins)
    PROPERTY(int, level)
    PROPERTY(double, levelProgress)

public:
    SlotPlayer(Services& services, const SlotSettings& settings);

    void SetCoinsCount(double count);
    void AddCoins(int count) { SetCoinsCount(double(coins()) + count); }
    void SetWinCoinsCount(double count) { winCoins = ClampCoins(count); }

    // Every 100 are a level, and what is left over is dropped.
    void SetLevelProgress(double progress);
    void AddLevelProgress(double progress) { SetLevelProgress(levelProgress() + progress); }

Q_SIGNALS:
    void ChangeLevelEvent(int reached, qint64 reward);

private:
    double Load(const char* key, double fallback) const;
    void Save(const char* key, double value);

    const SlotSettings& settings_;
};

}  // namespace Quillon
