#pragma once

#include <deque>

#include "slots/kit/line_behavior.h"
#include "slots/kit/slot_group_behavior.h"

namespace Quillon {

struct LineRow {
    QObject* line = nullptr;
};
BOOST_DESCRIBE_STRUCT(LineRow, (), (line))

using Reels = std::deque<SlotGroupBehavior>;

// The paylines, the search for wins on them, and the show that the wins get.
class WinController : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(LineRow, lineRows)

public:
    WinController(Clock& clock, const SlotSettings& settings, Reels& reels);

    // Lines 1 to `count` are played, the others not.
    void SelectLines(int count, bool burn);

    void SearchWinSymbols();
    bool HasAnyWinn() const { return !Wins().empty() || jackPot.type != JackPotType::None; }
    // Of the lines in their order, then of the scatters.
    std::vector<WinData> Wins() const;

    void WinEffectsShow(bool showSymbolParticles);
    void StartLineEvents() const;
    // Ends after the first pass; the show goes on until it is cancelled.
    Routine WinSymbolShowContinuous();
    void WinShowCancel();
    void ResetLineWinning();

    std::deque<LineBehavior> lines;
    std::optional<WinData> scatterWin;
    JackPotWin jackPot;

private:
    void HideAllLines();
    void RemoveWinObjects();
    Routine ShowLines(std::vector<LineBehavior*> winners);
    Routine LineWinPlay(std::vector<Cell> cells);

    const SlotSettings& settings_;
    Reels& reels_;
    std::vector<PayLine> payTableFull_;
    TweenSeq show_;
    bool shownOnce_ = false;
};

}  // namespace Quillon
