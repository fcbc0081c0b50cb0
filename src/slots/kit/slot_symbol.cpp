/*
 * Plays a tile's win animation and puts the tile back to rest. ShowWin first clears whatever is
 * running, then starts one behaviour, chosen by the symbol's own entry or else by the general
 * setting. Blink, scale and jump queue steps in a sequence, while the frame animation cycles until
 * DestroyWinObject cancels it.
 */
#include "slots/kit/slot_symbol.h"

namespace Quillon {

int SlotSymbol::GetNextAddSortingOrder() {
    static int addSortingOrder = 0;
    return addSortingOrder = (addSortingOrder + 1) % 101;
}

void SlotSymbol::ShowWin(const WinShowSettings& show, Cell cell) {
    DestroyWinObject();
    sortingOrder = GetNextAddSortingOrder();
    const auto own = show.privateWinBehaviors.find(symbol());
    switch (own == show.privateWinBehaviors.end() ? show.winSymbolBehavior : own->second) {
        case WinAnimation::Blink:
            return WinSpriteBlinkBehavior(show.count);
        case WinAnimation::Scale:
            return WinSpriteScaleBehavior(show.count);
        case WinAnimation::Jump:
            return WinJumpBehavior(cell, show.topJumpTarget, show.bottomJumpTarget);
        case WinAnimation::Frames:
            return WinSpriteSeqAnimBehavior(show.hideSymbol);
    }
}

void SlotSymbol::DestroyWinObject() {
    // The animations are stopped before the values are restored, or a running one could overwrite
    // them again.
    tweenSeq_.Break();
    tweens_.Cancel(false);
    alpha = 1;
    scale = 1;
    cloneScale = 0;
    frame = kNoFrame;
}

void SlotSymbol::AddSwing(Property<double>& value, double to, Seconds eachWay) {
    const auto set = [&value](double now) { value = now; };
    tweenSeq_.Add([=, this] { return tweens_.Play(1, to, eachWay, Ease::InSine, set); });
    tweenSeq_.Add([=, this] { return tweens_.Play(to, 1, eachWay, Ease::InSine, set); });
}

void SlotSymbol::WinSpriteBlinkBehavior(int count) {
    // A count of 3 gives three swings of 250 ms each way, 1.5 s in all. A count of 0 or less still
    // plays one.
    for (int i = 0; i < std::max(count, 1); ++i) AddSwing(alpha, 0, 250ms);
    tweenSeq_.Start();
}

void SlotSymbol::WinSpriteScaleBehavior(int count) {
    for (int i = 0; i < std::max(count, 1); ++i) AddSwing(scale, 1.1, 150ms);
    tweenSeq_.Start();
}

void SlotSymbol::WinJumpBehavior(Cell cell, QPointF top, QPointF bottom) {
    clonePosition = QPointF(cell.reel, cell.row);
    tweenSeq_.Add(
        [this] { return tweens_.Play(1, 2, 200ms, Ease::Linear, [this](double now) { cloneScale = now; }); });
    tweenSeq_.Add([=, this] { return tweens_.Move(clonePosition, top, 500ms, Ease::OutBounce); });
    // The copy starts to shrink 260 ms into its fall and is gone at 510 ms, just after the fall
    // ends at 500 ms.
    tweenSeq_.Add(
        [=, this] { return All(tweens_.Move(clonePosition, bottom, 500ms, Ease::InCirc), Vanish()); });
    tweenSeq_.Start();
}

Routine SlotSymbol::Vanish() {
    co_await Wait(260ms);
    co_await Tween(cloneScale, 0, 250ms, Ease::Linear);
}

void SlotSymbol::WinSpriteSeqAnimBehavior(bool hideSymbol) {
    if (hideSymbol) alpha = 0;
    // The value runs from 0 to 12, and the remainder turns an end value of 12 into frame 0 instead
    // of a frame that does not exist.
    tweens_.Value(0, kFrames, 1s).SetCycled().SetOnUpdate([this](double now) { frame = int(now) % kFrames; });
}

}  // namespace Quillon
