/*
 * The status message of the slot socket, as records that ReadRecord fills from JSON.
 */
#pragma once

#include <vector>

#include "engine/json.h"

struct Slot_Winning {
    // Compared with the number() of the kit's lines.
    int payline = 0;
};
BOOST_DESCRIBE_STRUCT(Slot_Winning, (), (payline))

struct Slot_GameData {
    int id = 0;
    int status = 0;                  // 0 while betting is open.
    std::vector<QString> reel_grid;  // Row by row, from the top.
    std::vector<Slot_Winning> winnings;
};
BOOST_DESCRIBE_STRUCT(Slot_GameData, (), (id, status, reel_grid, winnings))

struct Slot_RootObject {
    // The first is the current round; an empty list is a Failure.
    std::vector<Slot_GameData> game_data;
};
BOOST_DESCRIBE_STRUCT(Slot_RootObject, (), (game_data))
