/*
 * Builds the list of betting spaces once, on first use, and looks spaces up in it by name, code or
 * point. Layout's constructor fills the list in a fixed order, and Add takes each code from the
 * position, so moving one of its calls changes the codes that go to the server. The same order
 * puts splits and corners after the cells, which SpaceAt relies on. The lookups return pointers
 * into the static list, so callers may keep them while the program runs.
 */
#include "live/wheel/roulette/bet_spaces.h"

#include <functional>
#include <ranges>

namespace roulette {

namespace {

constexpr int kHighest = 36;
constexpr QSizeF kCell(76, 72);
constexpr double kZeroWidth = 60;
constexpr double kOutsideHeight = 56;
// How thick the lines between the cells are to a finger.
constexpr double kGrip = 34;
constexpr double kLeft = 2 * kZeroWidth;
constexpr double kNumbersHeight = 3 * kCell.height();

// The numbers run upwards in columns of three, from the left.
QRectF CellOf(int number) {
    // Number 5 gives column 1 and row 1, the middle one; 3 gives row 0, the top. Numbers 37 to 39
    // fall in column 12, just right of 34 to 36, which AddOutsideBets uses for its "2 to 1" cells.
    const int column = (number - 1) / 3;
    const int row = 2 - (number - 1) % 3;
    return {QPointF(kLeft + column * kCell.width(), row * kCell.height()), kCell};
}

// Where the numbers' cells meet. The zero borders on all of the first column.
QRectF Between(const QList<int>& numbers) {
    QRectF block;
    for (const int number : numbers) {
        // Zero has no place in this grid: CellOf(0) would come out as row 3, below the numbers.
        if (number != 0) block |= CellOf(number);
    }
    const bool withZero = numbers.contains(0);
    // The area is kGrip thick across a line and stops short of the corners along it. For 1 and 2
    // the block is 76 by 144, so the area is 42 by 34; for 1 and 4 it is 34 by 38; a corner gets
    // 34 by 34.
    const bool upright = withZero || block.width() > kCell.width();
    const bool level = block.height() > kCell.height();
    QRectF area(0, 0, upright ? kGrip : kCell.width() - kGrip, level ? kGrip : kCell.height() - kGrip);
    area.moveCenter({withZero ? kLeft : block.center().x(), block.center().y()});
    return area;
}

QRectF Outside(int row, int firstColumn, int columns) {
    return {kLeft + firstColumn * kCell.width(), kNumbersHeight + row * kOutsideHeight,
            columns * kCell.width(), kOutsideHeight};
}

class Layout {
public:
    Layout() {
        AddStraights();
        AddOutsideBets();
        AddSplits();
        AddCorners();
    }

    std::vector<BetSpace> spaces;

private:
    // The codes count up from -1.
    void Add(BetSpace space) {
        // The size is read before the push, so 00 gets -1, each number from 0 to 36 gets itself,
        // and the first dozen gets 37.
        space.code = static_cast<int>(spaces.size()) - 1;
        spaces.push_back(std::move(space));
    }

    void AddStraight(int pocket, QRectF area) {
        Add({StraightName(pocket), 0, {pocket}, area, PocketText(pocket), PocketColour(pocket)});
    }

    void AddOutside(const QString& name, const QString& label, QRectF area,
                    const std::function<bool(int)>& covers) {
        // The predicate is asked about 1 to 36 alone. That keeps 0 and 00 out of the outside bets,
        // though 0 would pass as even and both as not red.
        QList<int> numbers;
        for (int n = 1; n <= kHighest; ++n) {
            if (covers(n)) numbers << n;
        }
        Add({name, 0, numbers, area, label, name == "red" || name == "black" ? name : ""});
    }

    void AddLine(const QString& name, const QList<int>& numbers) {
        Add({name, 0, numbers, Between(numbers)});
    }
    void AddSplit(int low, int high) { AddLine(QString("%1and%2").arg(low).arg(high), {low, high}); }

    void AddStraights() {
        AddStraight(kDoubleZero, {0, 0, kZeroWidth, kNumbersHeight});
        AddStraight(0, {kZeroWidth, 0, kZeroWidth, kNumbersHeight});
        for (int n = 1; n <= kHighest; ++n) AddStraight(n, CellOf(n));
    }

    void AddOutsideBets() {
        for (int dozen = 0; const char* name : {"1st 12", "2nd 12", "3rd 12"}) {
            // The lambda holds dozen by reference, which works because AddOutside calls it before
            // the increment.
            AddOutside(name, name, Outside(0, 4 * dozen, 4), [&](int n) { return (n - 1) / 12 == dozen; });
            ++dozen;
        }
        AddOutside("1to18", "1 to 18", Outside(1, 0, 2), [](int n) { return n <= 18; });
        AddOutside("19to36", "19 to 36", Outside(1, 10, 2), [](int n) { return n > 18; });
        AddOutside("even", "EVEN", Outside(1, 2, 2), [](int n) { return n % 2 == 0; });
        AddOutside("odd", "ODD", Outside(1, 8, 2), [](int n) { return n % 2 == 1; });
        AddOutside("red", "RED", Outside(1, 4, 2), IsRed);
        AddOutside("black", "BLACK", Outside(1, 6, 2), std::not_fn(IsRed));
        for (int row = 1; row <= 3; ++row) {
            // Row 1 is CellOf(37), at the bottom beside 1, 4 and so on up to 34, whose remainder
            // by 3 is 1. Row 3 is at the top with the multiples of 3.
            AddOutside(QString("2to1row%1").arg(row), "2 to 1", CellOf(kHighest + row),
                       [&](int n) { return n % 3 == row % 3; });
        }
    }

    void AddSplits() {
        for (int n = 1; n < kHighest; ++n) {
            // A multiple of 3 is the top of its column, so 3 and 4 do not touch.
            if (n % 3 != 0) AddSplit(n, n + 1);
        }
        for (int n = 1; n <= 3; ++n) AddSplit(0, n);
        for (int n = 1; n + 3 <= kHighest; ++n) AddSplit(n, n + 3);
    }

    void AddCorners() {
        AddLine("01and2", {0, 1, 2});
        AddLine("02and3", {0, 2, 3});
        for (int n = 1; n + 4 <= kHighest; ++n) {
            if (n % 3 == 0) continue;
            // These names are lookup keys: the corner at 1 is "124n5", the one at 10 is "10to14".
            const QString name = n < 10 ? QString::asprintf("%d%d%dn%d", n, n + 1, n + 3, n + 4)
                                        : QString::asprintf("%dto%d", n, n + 4);
            AddLine(name, {n, n + 1, n + 3, n + 4});
        }
    }
};

const BetSpace* Find(const std::function<bool(const BetSpace&)>& matches) {
    // Each call of BetSpaces yields the same list, so the iterators can be compared and the
    // address outlives the call.
    const auto found = std::ranges::find_if(BetSpaces(), matches);
    return found == BetSpaces().end() ? nullptr : &*found;
}

}  // namespace

const std::vector<BetSpace>& BetSpaces() {
    static const std::vector<BetSpace> spaces = Layout().spaces;
    return spaces;
}

const BetSpace* SpaceNamed(const QString& name) {
    const QString wanted = name == "00" ? StraightName(kDoubleZero) : name;
    return Find([&](const BetSpace& space) { return space.name == wanted; });
}

const BetSpace* SpaceWithCode(const QString& code) {
    // The comparison is between texts, so "07" finds nothing although "7" does.
    return Find([&](const BetSpace& space) { return QString::number(space.code) == code; });
}

const BetSpace* SpaceAt(QPointF point) {
    const auto topmostFirst = BetSpaces() | std::views::reverse;
    const auto found =
        std::ranges::find_if(topmostFirst, [&](const BetSpace& space) { return space.area.contains(point); });
    return found == topmostFirst.end() ? nullptr : &*found;
}

QString StraightName(int pocket) {
    return "high" + PocketText(pocket);
}

}  // namespace roulette
