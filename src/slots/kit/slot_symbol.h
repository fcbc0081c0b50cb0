#pragma once

#include "slots/kit/slot_settings.h"

namespace Quillon {

// One tile of a reel, with the animation that it plays when it is part of a win.
class SlotSymbol : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, symbol)
    PROPERTY(double, alpha, 1)
    PROPERTY(double, scale, 1)
    PROPERTY(int, sortingOrder)
    PROPERTY(bool, particles)
    PROPERTY(int, frame, kNoFrame)
    PROPERTY(double, cloneScale)  // Of the copy that jumps; 0 while there is none.
    PROPERTY(QPointF, clonePosition)

public:
    static constexpr int kNoFrame = -1;
    static constexpr int kFrames = 12;

    using Actor::Actor;

    // `cell` is where the tile rests.
    void ShowWin(const WinShowSettings& show, Cell cell);
    void DestroyWinObject();

    // 1 to 100, then 0: later animations are drawn over earlier ones.
    static int GetNextAddSortingOrder();

private:
    void WinSpriteBlinkBehavior(int count);
    void WinSpriteScaleBehavior(int count);
    void WinJumpBehavior(Cell cell, QPointF top, QPointF bottom);
    void WinSpriteSeqAnimBehavior(bool hideSymbol);
    void AddSwing(Property<double>& value, double to, Seconds eachWay);
    Routine Vanish();

    SimpleTween tweens_{GetClock()};
    TweenSeq tweenSeq_;
};

}  // namespace Quillon
