/*
 * Holds the records exchanged with the rummy server, first those sent and then those received.
 * They are plain data, each followed by a Boost.Describe list that lets generic code walk its
 * members by name, so a new field must be added to both. Most numbers and flags stay text, and the
 * code that uses them does the converting.
 */
#pragma once

#include "cardroom/table_records.h"

namespace rummy {

// Sent. Card codes are in upper case on the wire, and `json` is the encoded hand.

struct PointRummyTableData {
    QString user_id;
    QString token;
    QString no_of_players;
    QString tournament_id;
    QString boot_value;
    QString Id;
};
BOOST_DESCRIBE_STRUCT(PointRummyTableData, (), (user_id, token, no_of_players, tournament_id, boot_value, Id))

struct GameCardData : cardroom::basicID {
    QString gameid;
};
// The base is named so that its members are described along with `gameid`.
BOOST_DESCRIBE_STRUCT(GameCardData, (cardroom::basicID), (gameid))

struct GamePackData : cardroom::basicID {
    QString json;
};
BOOST_DESCRIBE_STRUCT(GamePackData, (cardroom::basicID), (json))

struct GameCardDropData {
    QString card;
    QString user_id;
    QString token;
    QString json;
};
BOOST_DESCRIBE_STRUCT(GameCardDropData, (), (card, user_id, token, json))

// Received.

// The closed deck's card comes as `cards`, every other as `card`.
struct CardData {
    QString card;
    QString cards;
};
BOOST_DESCRIBE_STRUCT(CardData, (), (card, cards))

struct JsonCardData {
    // Here the list is called `cards`, in OneCard `card`; the two are not interchangeable.
    std::vector<CardData> cards;
};
BOOST_DESCRIBE_STRUCT(JsonCardData, (), (cards))

struct OneCard {
    std::vector<CardData> card;
};
BOOST_DESCRIBE_STRUCT(OneCard, (), (card))

struct CardGroup {
    std::vector<QString> cards;
};
BOOST_DESCRIBE_STRUCT(CardGroup, (), (cards))

struct GameUser {
    QString user_id;
    // ResultsOf takes exactly "1" to mean that the player dropped.
    QString packed;
    QString name;
    QString win;
    QString score;
    QString total;
    std::vector<CardGroup> cards;
};
BOOST_DESCRIBE_STRUCT(GameUser, (), (user_id, packed, name, win, score, total, cards))

struct GameUserCards {
    // The extra level mirrors the nesting of the data; ResultsOf unwraps it for the id and cards.
    GameUser user;
};
BOOST_DESCRIBE_STRUCT(GameUserCards, (), (user))

struct LastCard {
    QString user_id;
    QString is_drop_card;
    QString isDeleted;
};
BOOST_DESCRIBE_STRUCT(LastCard, (), (user_id, is_drop_card, isDeleted))

struct Points {
    QString user_id;
    QString points;
    QString total_points;
    QString name;
};
BOOST_DESCRIBE_STRUCT(Points, (), (user_id, points, total_points, name))

struct RummyGameData : cardroom::TableStatus {
    // Oldest first: LastTotal takes a user's last entry as the current total.
    std::vector<Points> points;
    bool declare = false;
    QString declare_user_id;
    std::vector<GameUser> game_users;
    LastCard last_card;
    int round = 0;
    std::vector<CardData> drop_card;  // The open pile, top card first.
    QString joker;
    std::vector<GameUserCards> game_users_cards;
    // The default matters: a status without this field reads as a game still going on.
    QString table_winner_id = "0";  // "0" while the deals go on.
};
BOOST_DESCRIBE_STRUCT(RummyGameData, (cardroom::TableStatus),
                      (points, declare, declare_user_id, game_users, last_card, round, drop_card, joker,
                       game_users_cards, table_winner_id))

}  // namespace rummy
