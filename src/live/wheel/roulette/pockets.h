#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

// A pocket is its number, and 37 for 00.
namespace roulette {

inline constexpr int kDoubleZero = 37;

// Clockwise around an American wheel.
inline constexpr std::array kPocketOrder{37, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21, 33,
                                         16, 4,  23, 35, 14, 2,  0,  28, 9,  26, 30, 11, 7,
                                         20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13, 1};
inline constexpr std::array kRedNumbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

constexpr bool IsRed(int pocket) {
    return std::ranges::count(kRedNumbers, pocket) > 0;
}

// In degrees, clockwise from the top of a wheel that has not turned.
constexpr double PocketAngle(int pocket) {
    return 360.0 * double(std::ranges::find(kPocketOrder, pocket) - kPocketOrder.begin()) /
           kPocketOrder.size();
}

// The server writes 00 as "-1".
inline std::optional<int> PocketOf(const QString& winning) {
    bool whole = false;
    const int number = winning.toInt(&whole);
    if (!whole || number < -1 || number > kDoubleZero) return std::nullopt;
    return number == -1 ? kDoubleZero : number;
}

inline QString PocketText(int pocket) {
    return pocket == kDoubleZero ? "00" : QString::number(pocket);
}

inline QString PocketColour(int pocket) {
    return pocket == 0 || pocket == kDoubleZero ? "green" : IsRed(pocket) ? "red" : "black";
}

}  // namespace roulette
