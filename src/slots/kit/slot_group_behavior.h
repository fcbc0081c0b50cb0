#pragma once

#include <deque>

#include "engine/row_model.h"
#include "slots/kit/slot_symbol.h"

namespace Quillon {

struct SymbolRow {
    QObject* tile = nullptr;
};
BOOST_DESCRIBE_STRUCT(SymbolRow, (), (tile))

// One reel: a cylinder of tiles that take the symbols of the tape in turn as they come over the top.
class SlotGroupBehavior : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(SymbolRow, slotSymbols)
    // In degrees; it falls as the tiles run down. At 0, tile 0 is in the window's bottom row.
    PROPERTY(double, rotation)
    PROPERTY(double, anglePerTileDeg)

public:
    SlotGroupBehavior(Clock& clock, const ReelSettings& settings, int tileCount, int windowSize);

    Routine NextRotateCylinderEase(SpinMotion motion, int nextOrderPosition);

    // The tile in that row of the window, while the reel rests.
    SlotSymbol& GetSymbol(int row) { return tiles_[(restingSector_ + row) % tiles_.size()]; }
    std::vector<int> SymbolsOnShow();
    int CurrOrderPosition() const { return restingSector_ % int(symbOrder.size()); }

    // An entry that is changed during a spin shows on the tile that takes it afterwards.
    std::vector<int> symbOrder;

private:
    // A stop at the present position is a whole turn of the tape.
    int TilesToNextSymb(int nextOrderPosition) const;
    void WrapSymbolTape(double turnedDegrees);

    const ReelSettings& settings_;
    int windowSize_;
    std::deque<SlotSymbol> tiles_;
    // Sectors count the tiles that have ever come by: sector s is tile s of the cylinder and entry s of the
    // tape, each wrapping round.
    int restingSector_ = 0;
    int nextSector_ = 0;
    SimpleTween tweens_{GetClock()};
};

}  // namespace Quillon
