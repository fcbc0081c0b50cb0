#pragma once

#include <functional>
#include <optional>
#include <vector>

// The kit's own reckoning of what the reels show. It moves no money: that is the server's.
namespace Quillon {

inline constexpr int kAnySymbol = -1;

// A place of the window. Rows count from the bottom.
struct Cell {
    int reel = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

// The symbol ids on show, by reel and row.
using Window = std::vector<std::vector<int>>;

struct Prize {
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    std::function<void()> winEvent;
};

struct PayLine {
    std::vector<int> line;  // The symbol wanted on each reel.
    Prize prize;
};

struct ScatterPay {
    int scattersCount = 0;
    Prize prize;
};

struct WinData {
    std::vector<Cell> symbols;
    Prize prize;
};

enum class JackPotType { None, Mini, Maxi, Mega };

struct JackPot {
    JackPotType type = JackPotType::None;
    int count = 0;  // Of the jackpot symbol, to win it.
    int start = 0;  // Its first and least amount.
};

struct JackPotWin {
    JackPotType type = JackPotType::None;
    std::vector<Cell> symbols;
};

struct PayRules {
    std::vector<PayLine> payTable;
    std::optional<int> wild_id;
    std::vector<int> wildSubstitutes;  // The symbols that the wild may stand for.
    bool useWildInFirstPosition = false;
    std::optional<int> scatter_id;
    std::vector<ScatterPay> scatterPayTable;
    std::vector<JackPot> jackPots;  // Those in use.
    int jp_symbol_id = kAnySymbol;  // Any: whichever symbol shows most often.
};

// Each entry cut to the number of reels, followed by its variants with wilds.
std::vector<PayLine> FullPayTable(const PayRules& rules, int reels);

// `path` is a payline: one row for each reel.
std::optional<WinData> GetPayLineWin(const PayLine& entry, const std::vector<int>& path,
                                     const Window& window);
std::optional<WinData> FindWin(const std::vector<PayLine>& payTable, const std::vector<int>& path,
                               const Window& window);
std::optional<WinData> FindScatterWin(const PayRules& rules, const Window& window);
JackPotWin GetJackPotWin(const PayRules& rules, const Window& window);

// The sums of the wins, each times the product of its multipliers and times `bet`.
int GetWinCoins(const std::vector<WinData>& wins, int bet);
int GetWinSpins(const std::vector<WinData>& wins, int bet);

// The kit counts in whole 32-bit coins, and stops at the top rather than wrap round.
int ClampCoins(double coins);

}  // namespace Quillon
