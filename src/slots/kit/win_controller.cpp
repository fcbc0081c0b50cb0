/*
 * Finds the wins in the resting window, hands them out as data and plays their show. The search
 * stores its results in the lines, scatterWin and jackPot, and the payment, the effects and the
 * show read them there until ResetLineWinning empties them. Cells name a reel and a row and are
 * looked up afresh at each use, so effects have to be removed before the reels turn.
 */
#include "slots/kit/win_controller.h"

#include "engine/log.h"

namespace Quillon {
namespace {

constexpr Seconds kShortestShow = 3s;

}  // namespace

WinController::WinController(Clock& clock, const SlotSettings& settings, Reels& reels)
    : Actor(clock),
      settings_(settings),
      reels_(reels),
      payTableFull_(FullPayTable(settings.rules, int(settings.reels.size()))) {
    for (const std::vector<int>& path : settings.lines)
        lineRows.Append({&lines.emplace_back(clock, lineRows.count() + 1, path)});
}

void WinController::SelectLines(int count, bool burn) {
    for (LineBehavior& line : lines) line.number() <= count ? line.Select(burn) : line.DeSelect();
}

void WinController::SearchWinSymbols() {
    Window window;
    for (SlotGroupBehavior& reel : reels_) window.push_back(reel.SymbolsOnShow());
    // A line that is not selected gets an empty win, so no result of an earlier search stays on
    // it.
    for (LineBehavior& line : lines)
        line.win = line.isSelected() ? FindWin(payTableFull_, line.Path(), window) : std::nullopt;
    scatterWin = FindScatterWin(settings_.rules, window);
    jackPot = GetJackPotWin(settings_.rules, window);
}

// The jackpot is not among these: it is paid separately, and WinEffectsShow adds its cells itself.
std::vector<WinData> WinController::Wins() const {
    std::vector<WinData> wins;
    for (const LineBehavior& line : lines) {
        if (line.win) wins.push_back(*line.win);
    }
    if (scatterWin) wins.push_back(*scatterWin);
    return wins;
}

void WinController::WinEffectsShow(bool showSymbolParticles) {
    HideAllLines();
    std::vector<Cell> cells = jackPot.symbols;
    for (const WinData& win : Wins()) cells.insert(cells.end(), win.symbols.begin(), win.symbols.end());
    for (const Cell& cell : cells) reels_[cell.reel].GetSymbol(cell.row).particles = showSymbolParticles;
}

// Fires the events of line wins only. The scatter's event is fired during the payment.
void WinController::StartLineEvents() const {
    for (const LineBehavior& line : lines) {
        if (line.win && line.win->prize.winEvent) line.win->prize.winEvent();
    }
}

Routine WinController::WinSymbolShowContinuous() {
    std::vector<LineBehavior*> winners;
    for (LineBehavior& line : lines) {
        if (line.win) winners.push_back(&line);
    }

    show_.Break();
    // Sequenced gives each winning line a step of its own, so three lines at 3 s take 9 s a round.
    // Otherwise they share one step of 3 s, and None still animates the symbols but hides the
    // lines.
    if (settings_.show.winLineFlashing == WinLineFlashing::Sequenced) {
        for (LineBehavior* line : winners) show_.Add([this, line] { return ShowLines({line}); });
    } else if (!winners.empty()) {
        show_.Add([this, winners] { return ShowLines(winners); });
    }
    if (scatterWin) show_.Add([this] { return LineWinPlay(scatterWin->symbols); });
    if (!jackPot.symbols.empty()) show_.Add([this] { return LineWinPlay(jackPot.symbols); });

    shownOnce_ = false;
    show_.OnComplete([this] {
        shownOnce_ = true;
        RemoveWinObjects();
    });
    show_.StartCycle();
    // The caller waits for the first round only, while the cycle goes on. An automatic spin can
    // thus follow, and a machine at rest keeps showing its wins.
    co_await WaitUntil([this] { return shownOnce_ || show_.IsComplete(); });
}

Routine WinController::ShowLines(std::vector<LineBehavior*> winners) {
    const bool flashing = settings_.show.winLineFlashing != WinLineFlashing::None;
    ParallelTween together;
    for (LineBehavior* line : winners) {
        LogDebug(QString("lineWin : line %1 pays %2").arg(line->number()).arg(line->win->prize.pay));
        line->LineFlashing(flashing);
        line->SetLineVisible(flashing);
        together.Add(LineWinPlay(line->win->symbols));
    }
    co_await together.Start();
    HideAllLines();
}

Routine WinController::LineWinPlay(std::vector<Cell> cells) {
    for (const Cell& cell : cells) reels_[cell.reel].GetSymbol(cell.row).ShowWin(settings_.show, cell);
    // The show time can lengthen a step but not bring it below 3 s.
    co_await Wait(std::max(settings_.show.lineWinShowTime, kShortestShow));
}

void WinController::WinShowCancel() {
    // The sequence is broken first, so that no later step can start an animation on tiles that
    // have just been cleared.
    show_.Break();
    WinEffectsShow(false);
    RemoveWinObjects();
}

void WinController::ResetLineWinning() {
    for (LineBehavior& line : lines) line.win.reset();
    scatterWin.reset();
    jackPot = {};
}

void WinController::HideAllLines() {
    for (LineBehavior& line : lines) {
        line.LineFlashing(false);
        line.SetLineVisible(false);
    }
}

void WinController::RemoveWinObjects() {
    for (SlotGroupBehavior& reel : reels_) {
        for (int row = 0; row < settings_.windowSize; ++row) reel.GetSymbol(row).DestroyWinObject();
    }
}

}  // namespace Quillon
