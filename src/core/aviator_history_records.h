#pragma once

#include <vector>

#include "core/routes.h"
#include "engine/json.h"

// The crash game's bets, as the game and the wallet's history screen list them.

namespace routes {

inline constexpr Route AviatorMyHistory = WebRoute("/api/User/aviator_myHistory");

}  // namespace routes

struct AviatorgamehistorGameData {
    QString amount;
    QString winning_amount;
    QString user_amount;
    QString comission_amount;
    QString added_date;
    QString name;
};
BOOST_DESCRIBE_STRUCT(AviatorgamehistorGameData, (),
                      (amount, winning_amount, user_amount, comission_amount, added_date, name))

struct AvaitorGameHistoryDataList {
    std::vector<AviatorgamehistorGameData> game_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AvaitorGameHistoryDataList, (), (game_data, code))
