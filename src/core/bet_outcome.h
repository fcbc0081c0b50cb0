#pragma once

#include "core/records.h"
#include "engine/json.h"

// For the games in which a lost round that paid anything back counts as a win too.
inline bool IsAnyWin(const BetResult& result) {
    return result.code == reply_code::kWon || (result.code == reply_code::kLost && result.win_amount > 0);
}

// What every game tells the player of a round's result.
inline QString WinMessage(const BetResult& result) {
    return "congratulation!! You Won " + ShortestDecimal(result.win_amount);
}

inline QString LossMessage(const BetResult& result) {
    return "Better Luck Next Time, You Lost " + ShortestDecimal(result.diff_amount);
}
