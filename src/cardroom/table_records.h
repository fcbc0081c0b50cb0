#pragma once

#include "engine/json.h"

// What the rummy and Teen Patti tables send and read alike.
namespace cardroom {

inline constexpr int kAlreadySeated = 205;
inline constexpr int kNotOnTable = 403;

// A game's `game_status`.
inline constexpr int kWaiting = 0;
inline constexpr int kPlaying = 1;
inline constexpr int kOver = 2;

struct basicID {
    QString user_id;
    QString token;
};
BOOST_DESCRIBE_STRUCT(basicID, (), (user_id, token))

struct TabbleData {
    QString Id;
    QString user_id;
    QString token;
    QString no_of_players;
    QString tournament_id;
    QString boot_value;
};
BOOST_DESCRIBE_STRUCT(TabbleData, (), (Id, user_id, token, no_of_players, tournament_id, boot_value))

struct TableUser {
    QString table_id;
    QString user_id;  // "0": the seat is empty.
    QString name;
    QString profile_pic;
    QString wallet;
    QString user_type;
};
BOOST_DESCRIBE_STRUCT(TableUser, (), (table_id, user_id, name, profile_pic, wallet, user_type))

struct TableDetail {
    QString boot_value;
    QString maximum_blind;
    QString pot_limit;
};
BOOST_DESCRIBE_STRUCT(TableDetail, (), (boot_value, maximum_blind, pot_limit))

// The answer to "get-table".
struct SocketResponse {
    QString message;
    std::vector<TableUser> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(SocketResponse, (), (message, table_data, code))

// The answer to "start-game".
struct GameResponse {
    QString message;
    QString game_id;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(GameResponse, (), (message, game_id, code))

// The members that every table's status has.
struct TableStatus {
    std::vector<TableUser> table_users;
    TableDetail table_detail;
    QString active_game_id;
    int game_status = kWaiting;
    QString chaal;  // Whose turn it is.
    QString winner_user_id;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TableStatus, (),
                      (table_users, table_detail, active_game_id, game_status, chaal, winner_user_id, code))

// One kind of table in a list or, with code 205, one seat of the table that the player is at already.
struct TableData {
    QString id;
    QString point_value;
    QString pool_point;
    QString boot_value;
    QString min_amount;
    QString pot_limit;
    QString online_members;
    QString no_of_players;
};
BOOST_DESCRIBE_STRUCT(TableData, (),
                      (id, point_value, pool_point, boot_value, min_amount, pot_limit, online_members,
                       no_of_players))

struct ResponseData {
    QString message;
    std::vector<TableData> table_data;
    QString no_of_players;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseData, (), (message, table_data, no_of_players, code))

// The row of that player, or null.
template <class Row>
const Row* FindUser(const std::vector<Row>& rows, const QString& id) {
    const auto found = std::ranges::find(rows, id, &Row::user_id);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace cardroom
