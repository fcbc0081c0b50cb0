/*
 * Keeps the running stake on each bet code, and the codes already sent, until Clear empties them.
 */
#include "live/wheel/color_rooms/color_stakes.h"

#include "live/wheel/color_rooms/color_room.h"

using namespace color_rooms;

void ColorStakes::Clear() {
    labels = QVariantMap();
    totals_.clear();
    sent_.clear();
}

bool ColorStakes::Excludes(const QString& code) const {
    return (code == kSmall && sent_.contains(kBig)) || (code == kBig && sent_.contains(kSmall));
}

void ColorStakes::Add(const QString& code, int amount) {
    // The label shows the sum: 10 and then 20 on one code read 30.
    Label(code, totals_[code] += amount);
}

void ColorStakes::Restore(const Json& status) {
    for (const QString code : kOptions) {
        // Big and small are reported by name, as my_bet_big, and the others by code, as my_bet_10.
        const QString option = code == kBig || code == kSmall ? OptionName(code).toLower() : code;
        const Json* reported = JsonValue::Member(status, "my_bet_" + option.toStdString());
        QString stake;
        if (reported && reported->is_primitive()) JsonValue::Read(*reported, stake);
        // A stake that is missing or no whole number reads as 0 and leaves the label alone.
        if (stake.toLongLong() != 0) Label(code, stake.toLongLong());
    }
}

void ColorStakes::Label(const QString& code, std::int64_t amount) {
    QVariantMap shown = labels();
    shown[code] = QString::number(amount);
    labels = shown;
}
