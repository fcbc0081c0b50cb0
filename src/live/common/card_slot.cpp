/*
 * Turns one card, with its face set before the turn up and cleared only after the turn down.
 */
#include "live/common/card_slot.h"

#include "core/card_code.h"

Routine CardSlot::TurnUp(QString code, Seconds time, Ease ease) {
    face = CardFace(code);
    co_await Tween(turn, 180, time, ease);
}

Routine CardSlot::TurnDown(Seconds time, Ease ease) {
    co_await Tween(turn, 0, time, ease);
    face = "";
}
