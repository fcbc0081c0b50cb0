/*
 * The messages of the Teen Patti table, first those sent and then those received. Each struct is
 * described to Boost so that it can be turned to and from JSON; a new field must be added to its
 * description as well. Numbers and flags are strings, with "1" for yes and "0" for no.
 */
#pragma once

#include <QStringList>

#include "cardroom/table_records.h"

namespace teenpatti {

// Sent.

struct TPTableData : cardroom::basicID {
    QString boot_value;
};
BOOST_DESCRIBE_STRUCT(TPTableData, (cardroom::basicID), (boot_value))

struct TPUserChaalData {
    QString user_id;
    // "1" for a doubled stake, else "0".
    QString plus;
    QString bot;
    QString token;
};
BOOST_DESCRIBE_STRUCT(TPUserChaalData, (), (user_id, plus, bot, token))

struct PackData : cardroom::basicID {
    QString timeout;
};
BOOST_DESCRIBE_STRUCT(PackData, (cardroom::basicID), (timeout))

struct TPSlideShowData {
    QString user_id;
    // The player who is asked, the one before the sender in `game_users`.
    QString prev_user_id;
    QString token;
};
BOOST_DESCRIBE_STRUCT(TPSlideShowData, (), (user_id, prev_user_id, token))

struct TPemitslideshowData : cardroom::basicID {
    QString slide_id;
    QString type;
};
BOOST_DESCRIBE_STRUCT(TPemitslideshowData, (cardroom::basicID), (slide_id, type))

// Received.

// A player of the game. The rows of `cards` and of a side show are parts of the same.
struct TPGameUser {
    QString user_id;
    // Empty as long as the cards are not disclosed; the result show skips such a player.
    QString card1;
    QString card2;
    QString card3;
    QString packed;
    QString seen;
    QString name;
    QString profile_pic;

    QStringList Cards() const { return {card1, card2, card3}; }
};
BOOST_DESCRIBE_STRUCT(TPGameUser, (), (user_id, card1, card2, card3, packed, seen, name, profile_pic))

struct TPGameLog {
    QString user_id;
    // If this or `seen` is neither "0" nor "1", the move is shown as "Blind".
    QString plus;
    QString seen;
    QString amount;
};
BOOST_DESCRIBE_STRUCT(TPGameLog, (), (user_id, plus, seen, amount))

struct SlideShowItem {
    QString id;
    QString prev_id;  // Who is asked.
    QString name;     // Who asks.
};
BOOST_DESCRIBE_STRUCT(SlideShowItem, (), (id, prev_id, name))

struct TPGameResponseData : cardroom::TableStatus {
    QString table_amount;             // The player's stake.
    std::vector<TPGameLog> game_log;  // The latest first.
    std::vector<cardroom::TableUser> all_users;
    std::vector<TPGameUser> game_users;
    QString game_amount;  // The pot.
    // The player's own hand in the first row, empty until it may be seen.
    std::vector<TPGameUser> cards;
    // The first row is the request put to a player; the id of the last marks a side show as
    // already shown.
    std::vector<SlideShowItem> slide_show;
    std::vector<TPGameUser> slide_show_from_cards;
    std::vector<TPGameUser> slide_show_to_cards;
};
BOOST_DESCRIBE_STRUCT(TPGameResponseData, (cardroom::TableStatus),
                      (table_amount, game_log, all_users, game_users, game_amount, cards, slide_show,
                       slide_show_from_cards, slide_show_to_cards))

}  // namespace teenpatti
