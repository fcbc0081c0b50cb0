/*
 * Keeps the betting areas of a table and their amounts. An area is reached by its index or by its
 * code, and each runs its own blinking.
 */
#include "live/common/bet_board.h"

#include <QQmlEngine>

// Takes the delay plus times * 2 * phase and ends unlit: 6 blinks of 400 ms last 4.8 s.
Routine BetArea::Blink(int times, Seconds phase, Seconds delay) {
    if (delay > 0s) co_await Wait(delay);
    for (int i = 0; i < times; ++i) {
        lit = true;
        co_await Wait(phase);
        lit = false;
        co_await Wait(phase);
    }
}

BetBoard::BetBoard(Clock& clock, const LiveGame& game) {
    for (const QString& code : game.areas) {
        BetArea& added = areas_.emplace_back(clock);
        // The area is already in the list, so the first one gets index 0.
        added.index = Size() - 1;
        added.code = code;
        // QML takes itself for the owner of whatever a method hands it.
        QQmlEngine::setObjectOwnership(&added, QQmlEngine::CppOwnership);
    }
}

// Gives null for an unknown code, which callers must handle.
BetArea* BetBoard::Find(const QString& code) {
    const auto found = std::ranges::find_if(areas_, [&](const BetArea& each) { return each.code() == code; });
    return found == areas_.end() ? nullptr : &*found;
}

void BetBoard::Blink(const QStringList& codes, int times, Seconds phase) {
    // Going through the areas instead of the codes means that a repeated code blinks once and an
    // unknown one is ignored.
    for (BetArea& each : areas_) {
        if (codes.contains(each.code())) each.Start(each.Blink(times, phase));
    }
}

void BetBoard::AddStake(int index, int amount) {
    BetArea& staked = areas_.at(index);
    staked.own = staked.own() + amount;
    staked.total = staked.total() + amount;
}

// Leaves the totals, which include other players' stakes.
void BetBoard::ClearOwn() {
    for (BetArea& each : areas_) each.own = 0;
}

void BetBoard::ResetAmounts() {
    ClearOwn();
    for (BetArea& each : areas_) each.total = 0;
}
