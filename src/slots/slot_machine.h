#pragma once

#include "slots/kit/slot_settings.h"

namespace slot_game {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;

enum Symbol { kStar, kCherries, kBell, kGem, kWild };

// The kit as this game sets it up.
Quillon::SlotSettings Machine();

}  // namespace slot_game
