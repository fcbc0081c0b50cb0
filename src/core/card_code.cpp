/*
 * Turns a card code into its picture's name by lower-casing and checking it: "RP10" gives "rp10",
 * "rp1" nothing.
 */
#include "core/card_code.h"

#include <QRegularExpression>

#include "engine/log.h"

QString CardFace(const QString& code) {
    static const QRegularExpression known(R"(\A((rp|bl|rs|bp)([2-9ajqk]|10)|jkr[12])\z)");
    QString face = code.toLower();
    if (known.match(face).hasMatch()) return face;
    LogDebug("Card not found: " + face);
    return "";
}
