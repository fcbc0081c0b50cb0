#pragma once

#include <array>
#include <span>

#include "core/routes.h"
#include "live/common/live_game.h"

namespace color_rooms {

// The four rooms differ only in the length of their rounds, and so in their names.
class Room {
public:
    // In the order of their tabs.
    static std::span<const Room> All();
    // Null for a number that is no room's.
    static const Room* Find(int gamemode);

    // The routes point into the room, so it stays where it is.
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    LiveGame Game() const;
    Route GameHistory() const { return WebRoute(gameHistory_); }
    Route MyHistory() const { return WebRoute(myHistory_); }
    Route BetDetails() const { return WebRoute(betDetails_); }
    QString ConnectLabel() const { return QString(periodLabel).replace(' ', '_'); }

    const int gamemode;
    const QString periodLabel;

private:
    Room(int number, QString label, QString name, const QByteArray& prefix);

    QString name_;
    QByteArray placeBet_, getResult_, gameHistory_, myHistory_, betDetails_;
};

inline constexpr auto kGreen = "10";
inline constexpr auto kViolet = "11";
inline constexpr auto kRed = "12";
inline constexpr auto kBig = "15";
inline constexpr auto kSmall = "16";

// Every bet code, the numbers first.
inline constexpr std::array kOptions{"0", "1", "2",    "3",     "4",  "5",  "6",   "7",
                                     "8", "9", kGreen, kViolet, kRed, kBig, kSmall};

// "Green", "Big", ...; a number, or a code that is no option, is its own name.
QString OptionName(const QString& code);
// The number that a code stands for, if it does.
std::optional<int> NumberOf(const QString& code);

constexpr bool IsBig(int number) {
    return number > 4;
}
constexpr bool IsGreen(int number) {
    return number % 2 == 1;
}
constexpr bool IsAlsoViolet(int number) {
    return number % 5 == 0;
}

}  // namespace color_rooms
