/*
 * Works out what a window of symbols wins: paylines, scatters, jackpots, and the totals in coins
 * and free spins. FullPayTable() first spells out the combinations with wilds, so that
 * GetPayLineWin() needs only plain comparison. FindWin() keeps one win for a path, and
 * GetWinCoins() and GetWinSpins() add up the wins they are handed. Nothing is stored between
 * calls.
 */
#include "slots/kit/pay_table.h"

#include <algorithm>
#include <limits>

namespace Quillon {
namespace {

std::vector<Cell> CellsShowing(int symbol, const Window& window) {
    std::vector<Cell> cells;
    for (int reel = 0; reel < std::ssize(window); ++reel) {
        for (int row = 0; row < std::ssize(window[reel]); ++row) {
            if (window[reel][row] == symbol) cells.push_back({reel, row});
        }
    }
    return cells;
}

std::vector<Cell> CellsOfCommonestSymbol(const Window& window) {
    std::vector<Cell> most;
    for (const std::vector<int>& reel : window) {
        for (const int symbol : reel) {
            // Only a larger group replaces the current one, so a tie goes to the symbol met first,
            // counting from reel 0, row 0.
            if (auto cells = CellsShowing(symbol, window); cells.size() > most.size())
                most = std::move(cells);
        }
    }
    return most;
}

int Total(const std::vector<WinData>& wins, int Prize::* amount, int Prize::* multiplier, int bet) {
    double sum = 0;
    double product = bet;
    for (const WinData& win : wins) {
        sum += win.prize.*amount;
        // Multipliers below 1 count as 1. With bet 4, amounts 10 and 5 and multipliers 2 and 3,
        // the result is 15 * 4 * 2 * 3 = 360.
        product *= std::max(win.prize.*multiplier, 1);
    }
    return ClampCoins(sum * product);
}

}  // namespace

std::vector<PayLine> FullPayTable(const PayRules& rules, int reels) {
    std::vector<PayLine> full;
    for (PayLine entry : rules.payTable) {
        if (std::ssize(entry.line) > reels) entry.line.resize(reels);
        std::vector<PayLine> variants{entry};
        for (std::size_t place = rules.useWildInFirstPosition ? 0 : 1; place < entry.line.size(); ++place) {
            if (!rules.wild_id || std::ranges::count(rules.wildSubstitutes, entry.line[place]) == 0) continue;
            // Loops over a copy because the body appends to `variants`. Each replaceable place
            // doubles the list, so three of them turn one entry into eight.
            for (PayLine variant : std::vector(variants)) {
                variant.line[place] = *rules.wild_id;
                variants.push_back(std::move(variant));
            }
        }
        full.insert(full.end(), variants.begin(), variants.end());
    }
    return full;
}

std::optional<WinData> GetPayLineWin(const PayLine& entry, const std::vector<int>& path,
                                     const Window& window) {
    // Keeps the loop from reading past the end of the entry. A longer entry is compared only as
    // far as the path goes.
    if (entry.line.size() < path.size()) return std::nullopt;
    WinData win{.prize = entry.prize};
    for (int reel = 0; reel < std::ssize(path); ++reel) {
        if (entry.line[reel] == kAnySymbol) continue;
        const int row = path[reel];
        const bool hasTile = reel < std::ssize(window) && row >= 0 && row < std::ssize(window[reel]);
        if (!hasTile || window[reel][row] != entry.line[reel]) return std::nullopt;
        win.symbols.push_back({reel, row});
    }
    return win;
}

std::optional<WinData> FindWin(const std::vector<PayLine>& payTable, const std::vector<int>& path,
                               const Window& window) {
    std::optional<WinData> best;
    for (const PayLine& entry : payTable) {
        auto win = GetPayLineWin(entry, path, window);
        // Either more pay or more free spins is enough to take over; on equal terms the earlier
        // entry stays.
        if (win &&
            (!best || win->prize.pay > best->prize.pay || win->prize.freeSpins > best->prize.freeSpins))
            best = std::move(win);
    }
    return best;
}

std::optional<WinData> FindScatterWin(const PayRules& rules, const Window& window) {
    if (!rules.scatter_id) return std::nullopt;
    const std::vector<Cell> cells = CellsShowing(*rules.scatter_id, window);
    std::optional<WinData> win;
    for (const ScatterPay& entry : rules.scatterPayTable) {
        // The count must match exactly: four scatters do not win an entry for three. If entries
        // share a count, the last one wins.
        if (!cells.empty() && entry.scattersCount == std::ssize(cells)) win = WinData{cells, entry.prize};
    }
    return win;
}

JackPotWin GetJackPotWin(const PayRules& rules, const Window& window) {
    const std::vector<Cell> cells = rules.jp_symbol_id == kAnySymbol
                                        ? CellsOfCommonestSymbol(window)
                                        : CellsShowing(rules.jp_symbol_id, window);
    JackPotWin win;
    for (const JackPot& jackPot : rules.jackPots) {
        // Here more symbols than needed will do, and the highest type reached wins whatever the
        // order of the list. The lower bound keeps a count of 0 from winning with no symbols.
        if (jackPot.count >= 1 && std::ssize(cells) >= jackPot.count && jackPot.type > win.type)
            win = {jackPot.type, cells};
    }
    return win;
}

int GetWinCoins(const std::vector<WinData>& wins, int bet) {
    return Total(wins, &Prize::pay, &Prize::payMult, bet);
}

int GetWinSpins(const std::vector<WinData>& wins, int bet) {
    return Total(wins, &Prize::freeSpins, &Prize::freeSpinsMult, bet);
}

int ClampCoins(double coins) {
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(coins, 0, std::numeric_limits<int>::max()));
}

}  // namespace Quillon
