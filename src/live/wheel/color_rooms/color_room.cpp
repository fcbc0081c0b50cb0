/*
 * Defines the fixed table of rooms and derives the routes, socket namespace and event names of
 * each from two strings; the helpers at the end read bet codes.
 */
#include "live/wheel/color_rooms/color_room.h"

#include <QHash>

namespace color_rooms {

Room::Room(int number, QString label, QString name, const QByteArray& prefix)
    : gamemode(number),
      periodLabel(std::move(label)),
      name_(std::move(name)),
      placeBet_("/api/" + prefix + "/place_bet"),
      getResult_("/api/" + prefix + "/get_result"),
      gameHistory_("/api/" + prefix + "/GameHistory"),
      myHistory_("/api/" + prefix + "/myHistory"),
      betDetails_("/api/" + prefix + "/get_bet_details") {}

std::span<const Room> Room::All() {
    // Built once and kept until the program ends, so pointers to a room, and routes into its byte
    // arrays, stay valid.
    static const Room rooms[] = {
        {0, "30 Sec", "color_prediction", "ColorPrediction"},
        {1, "1 Min", "color_prediction_1min", "ColorPrediction1Min"},
        {3, "3 Min", "color_prediction_3min", "ColorPrediction3Min"},
        {5, "5 Min", "color_prediction_5min", "ColorPrediction5Min"},
    };
    return rooms;
}

const Room* Room::Find(int gamemode) {
    const auto rooms = All();
    const auto found = std::ranges::find(rooms, gamemode, &Room::gamemode);
    return found == rooms.end() ? nullptr : &*found;
}

LiveGame Room::Game() const {
    // The 1 Min room gets the namespace /color_prediction_1min and the event
    // color_prediction_1min_timer.
    return {
        .nameSpace = '/' + name_,
        .timerEvent = name_ + "_timer",
        .statusEvent = name_ + "_status",
        .roundKey = "cpid",
        .placeBet = {SocketRoute(placeBet_), Encoding::JsonObject},
        .getResult = {SocketRoute(getResult_), Encoding::UrlEncoded},
    };
}

QString OptionName(const QString& code) {
    static const QHash<QString, QString> names{
        {kGreen, "Green"}, {kViolet, "Violet"}, {kRed, "Red"}, {kBig, "Big"}, {kSmall, "Small"},
    };
    return names.value(code, code);
}

std::optional<int> NumberOf(const QString& code) {
    // The length test keeps "10", which is green, from being read as a number, and the range test
    // bars digits of other scripts, which digitValue would accept.
    if (code.size() != 1 || code[0] < '0' || code[0] > '9') return std::nullopt;
    return code[0].digitValue();
}

}  // namespace color_rooms
