/*
 * Turns lists of past rounds into rows for the results strip and for the history panel, whose
 * Open() refills the strip and then works out each side's share.
 */
#include "live/common/wins_strip.h"

#include <cmath>

void WinsStrip::ShowLast10Win(const std::vector<GameData>& rounds, QString GameData::* result) {
    std::vector<WinRow> cells = wins();
    const std::size_t reached = std::min<std::size_t>(rounds.size(), cells_);
    // Grows but never shrinks: with ten rounds and sixteen filled cells, the last six keep their
    // old results.
    cells.resize(std::max(cells.size(), reached));
    for (std::size_t i = 0; i < reached; ++i) {
        const QString& code = rounds[i].*result;
        if (codes_.empty() ? !code.isEmpty() : std::ranges::count(codes_, code) > 0) cells[i].code = code;
    }
    wins.Assign(std::move(cells));
}

void WinsHistory::Open(const std::vector<GameData>& rounds) {
    strip.wins.Clear();
    strip.ShowLast10Win(rounds);

    // In tenths of a per cent, so that the labels add up to 100 exactly.
    long left = rounds.empty() ? 0 : 1000;
    std::vector<ShareRow> rows;
    for (const QString& side : sides_) {
        const int count = static_cast<int>(std::ranges::count(rounds, side, &GameData::winning));
        const bool takesTheRest = side == sides_.back() || rounds.empty();
        // Three sides with one win each get 333, 333 and the remaining 334. The cap matters when
        // halves round up: wins of 1, 15 and 0 in 16 rounds give 63, then 937 instead of 938, and
        // 0.
        const long share = takesTheRest ? left : std::min(left, std::lround(1000.0 * count / rounds.size()));
        left -= share;
        rows.push_back({side, count, share / 10.0, ShortestDecimal(share / 10.0) + '%'});
    }
    shares.Assign(std::move(rows));
    ButtonClick();
}
