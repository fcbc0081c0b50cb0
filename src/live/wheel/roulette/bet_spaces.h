#pragma once

#include <QList>
#include <QRectF>
#include <vector>

#include <boost/describe.hpp>

#include "live/wheel/roulette/pockets.h"

namespace roulette {

// One place on the cloth that takes a bet.
struct BetSpace {
    QString name;
    int code = 0;  // What the server knows it by.
    QList<int> winningNumbers;
    QRectF area;
    // Splits and corners lie on the lines between the cells and have neither.
    QString label;
    QString colour;

    bool Covers(int pocket) const { return winningNumbers.contains(pocket); }
    bool IsCell() const { return !label.isEmpty(); }
    // A chip on a cell leaves its label in sight: a wide cell keeps room for it at its right end, a tall one
    // below the label, and the label of any other cell moves up over it.
    bool IsWide() const { return area.width() > 2 * area.height(); }
    bool IsTall() const { return area.height() > 2 * area.width(); }
    QPointF ChipPlace() const {
        if (!IsCell()) return area.center();
        if (IsWide()) return {area.right() - kChipRoom / 2, area.center().y()};
        if (IsTall()) return {area.center().x(), area.bottom() - kChipRoom};
        return {area.center().x(), area.bottom() - kChipRoom / 2};
    }
    static constexpr double kChipRoom = 48;
    // What a rupee on it comes back as.
    int Pays() const { return 37 / static_cast<int>(winningNumbers.size()); }
};
BOOST_DESCRIBE_STRUCT(BetSpace, (), (name, winningNumbers, area, label, colour))

// In the order of their codes, which puts the splits and corners over the cells.
const std::vector<BetSpace>& BetSpaces();

// Null for a name or a code that is no space's.
const BetSpace* SpaceNamed(const QString& name);
const BetSpace* SpaceWithCode(const QString& code);
// What a finger at this point of the cloth bets on: a line before the cells that it lies on. Null off the
// spaces.
const BetSpace* SpaceAt(QPointF point);

QString StraightName(int pocket);

}  // namespace roulette
