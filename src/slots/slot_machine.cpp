#include "slots/slot_machine.h"

namespace slot_game {

Quillon::SlotSettings Machine() {
    using namespace Quillon;
    SlotSettings machine{
        .windowSize = kRows,
        .lines = {{1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0}},
        .rules = {.wild_id = kWild,
                  .wildSubstitutes = {kCherries, kBell, kGem},
                  .useWildInFirstPosition = true},
        .show =
            {
                .privateWinBehaviors = {{kWild, WinAnimation::Jump},
                                        {kGem, WinAnimation::Frames},
                                        {kBell, WinAnimation::Blink}},
                .count = 6,
                .topJumpTarget = {2, 2.6},
                .bottomJumpTarget = {5.3, 1},
            },
        .useBigWinCongratulation = false,
    };

    const std::vector<int> tape{kGem,  kCherries, kBell, kWild,     kCherries, kStar,
                                kBell, kGem,      kStar, kCherries, kBell,     kGem};
    for (int reel = 0; reel < kReels; ++reel) {
        std::vector<int> order = tape;
        std::ranges::rotate(order, order.begin() + std::ptrdiff_t{reel} * 7 % std::ssize(tape));
        machine.reels.push_back({.symbOrder = std::move(order), .spinStartDelay = reel * 70ms});
    }

    // Amounts are the server's alone, so these pay nothing, and there are no scatters, jackpots or free
    // spins. They only tell which symbols of a winning line to animate: the longest run comes first and so is
    // the one found.
    for (int run = kReels; run >= 3; --run) {
        for (const int symbol : machine.rules.wildSubstitutes) {
            std::vector<int> line(run, symbol);
            line.resize(kReels, kAnySymbol);
            machine.rules.payTable.push_back({std::move(line)});
        }
    }
    return machine;
}

}  // namespace slot_game
