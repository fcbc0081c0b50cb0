#pragma once

#include <QStringList>
#include <vector>

#include "core/records.h"

// One seat of the simulated crowd.
struct BotUser {
    QString name;
    QString coin;
    QString avatar;
};
BOOST_DESCRIBE_STRUCT(BotUser, (), (name, coin, avatar))

// A round, current or past. A game with more results derives from it.
struct GameData {
    QString id;
    QString main_card;
    QString winning;
    QString status;

    bool IsOpen() const { return status == "0"; }
    // Closed with its result; any other status is closed without one.
    bool IsDecided() const { return status == "1"; }
};
BOOST_DESCRIBE_STRUCT(GameData, (), (id, main_card, winning, status))

// A card, or in the dice games a roll.
struct GameCard {
    QString card;
};
BOOST_DESCRIBE_STRUCT(GameCard, (), (card))

// The status event of every live table.
template <class RoundRow = GameData>
struct LiveStatus {
    std::vector<BotUser> bot_user;
    std::vector<RoundRow> game_data;
    std::vector<GameCard> game_cards;
    std::vector<GameData> last_winning;
    BOOST_DESCRIBE_CLASS(LiveStatus, (), (bot_user, game_data, game_cards, last_winning), (), ())

    const RoundRow& Round() const { return game_data.front(); }

    // Empty where the server sent no such card.
    QString CardAt(std::size_t index) const {
        return index < game_cards.size() ? game_cards[index].card : "";
    }
};

// Throws Failure for a text that cannot be read or has no round, which loses that event and nothing else.
template <class Status>
Status ReadStatus(const QString& text) {
    auto status = ReadRecord<Status>(text);
    if (status.game_data.empty()) throw Failure("The status has no round");
    return status;
}
