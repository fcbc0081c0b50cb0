/*
 * Fills the result panel, opens it and starts a countdown that closes it.
 */
#include "live/wheel/color_rooms/color_result.h"

#include "engine/json.h"
#include "live/wheel/color_rooms/color_room.h"

using namespace color_rooms;

void ColorResult::Open(const QString& winning, const QString& periodName, std::optional<double> amount) {
    // A result that is no single digit leaves the colour and the size empty.
    const std::optional<int> drawn = NumberOf(winning);
    won = amount.has_value();
    winAmount = amount ? ShortestDecimal(*amount) : "";
    number = winning;
    colour = drawn ? OptionName(IsGreen(*drawn) ? kGreen : kRed) : "";
    smallbig = drawn ? OptionName(IsBig(*drawn) ? kBig : kSmall) : "";
    period = "Period: " + periodName;
    ButtonClick();
    // The panel stays for 1 + 3 + 3 = 7 seconds after a win and for 3 after a loss.
    closing_.Restart(AutoClose(1s, won() ? 3s : 1s));
}

Routine ColorResult::AutoClose(Seconds firstStep, Seconds step) {
    constexpr int kCount = 3;
    for (int sec = kCount;; --sec) {
        autoclose = QString("AutoClose in %1 Seconds").arg(sec);
        if (sec == 0) break;
        co_await Wait(sec == kCount ? firstStep : step);
    }
    ClosePanel();
}
