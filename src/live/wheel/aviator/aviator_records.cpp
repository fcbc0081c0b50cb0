#include "live/wheel/aviator/aviator_records.h"

#include <cmath>

namespace aviator {

namespace {

// A text has to hold a number; a value of any other kind counts as 0.
double NumberOf(const Json& flight, const char* name) {
    const Json* member = JsonValue::Member(flight, name);
    if (!member) throw Failure(QString("The flight has no %1").arg(name));
    double number = 0;
    if (member->is_number() || member->is_string()) JsonValue::Read(*member, number);
    return number;
}

}  // namespace

AviatorGameData AviatorGameData::Read(const QString& text) {
    if (!text.trimmed().startsWith('{')) throw Failure("Failed to cast data to Dictionary<string, object>");
    const Json flight = ParseJson(text.toUtf8());
    return {
        .time = NumberOf(flight, "time"),
        .game_id = ShortestDecimal(NumberOf(flight, "game_id")),
        .sec = Seconds(NumberOf(flight, "sec")),
    };
}

double AviatorGameData::MultiplierAt(double share) const {
    // Counted in hundredths, so that a tie is exact and goes to the even one.
    return std::nearbyint(std::lerp(100.0, time * 100, share)) / 100;
}

}  // namespace aviator
