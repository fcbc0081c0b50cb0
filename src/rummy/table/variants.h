/*
 * Sets out the three rummy games as constant data, so that one table class can play them all.
 * RummyTable takes its title, socket namespace, status route, preference keys and hand options
 * from the Variant it is given, and branches on `game` where the rules differ. Hand options that
 * an entry does not name keep the defaults of HandStyle.
 */
#pragma once

#include "core/routes.h"
#include "rummy/hand/rummy_hand.h"

namespace rummy {

enum class Game { Point, Pool, Deal };

struct Variant {
    Game game;
    const char* title;
    const char* scene;
    const char* nameSpace;
    Route list;
    Route status;
    // Where the list stores its choice for the table.
    const char* playersKey;
    const char* bootKey;
    // Null where the game stores no table id; GetTable() then sends an empty one.
    const char* idKey;
    HandStyle hand;
};

// Designated initialisers must follow the order of the members in Variant, here and in the two
// below.
inline constexpr Variant kPoint{
    .game = Game::Point,
    .title = "Point Rummy",
    .scene = "Rummy_13",
    .nameSpace = "/rummy",
    .list = WebRoute("/api/rummy/get_table_master"),
    .status = WebRoute("/api/rummy/status"),
    .playersKey = "Getpointplayer",
    .bootKey = "Getpointboot",
    .idKey = nullptr,
    .hand = {.finishGlowsBeforeDraw = true, .followTween = true},
};

inline constexpr Variant kPool{
    .game = Game::Pool,
    .title = "Pool Rummy",
    .scene = "Pool_Rummy",
    .nameSpace = "/rummy_pool",
    .list = WebRoute("/api/RummyPool/get_table_master"),
    .status = WebRoute("/api/RummyPool/status"),
    .playersKey = "Getpoolplayer",
    .bootKey = "Getpoolboot",
    .idKey = "Getpooltableid",
    .hand = {.finishWithoutDraw = "You have 13 cards, please draw a card from deck and then Finish the game.",
             .wrongDeclare = "Wrong Declare, Please declare only after all the groups are valid"},
};

inline constexpr Variant kDeal{
    .game = Game::Deal,
    .title = "Deal Rummy",
    .scene = "DealRummy",
    .nameSpace = "/rummy_deal",
    .list = WebRoute("/api/RummyDeal/get_table_master"),
    .status = WebRoute("/api/RummyDeal/status"),
    .playersKey = "Getdealplayer",
    .bootKey = "Getdealboot",
    .idKey = "Getdealid",
    .hand = {.jokerOnDesk = "Cannot declare with Joker",
             .wrongDeclare = "Wrong Declare, Please declare ony after all the groups are valid",
             .sounds = false},
};

}  // namespace rummy
