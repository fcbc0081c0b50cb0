#pragma once

#include <deque>
#include <functional>

#include "core/controller.h"
#include "core/pictures/remote_picture.h"
#include "core/pictures/sprite_animation_loader.h"
#include "live/common/bet_board.h"
#include "live/common/live_records.h"
#include "live/common/table_coins.h"

struct BotsUser {
    QString botName;
    QString botCoin;
    QImage profileImage;
};
BOOST_DESCRIBE_STRUCT(BotsUser, (), (botName, botCoin, profileImage))

// The people around the table and the coins that they throw. The server names them; their coins are made up
// here and are no bets.
class Crowd : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(BotsUser, seats)
    PROPERTY(bool, seated)
    PIECE(SpriteAnimationLoader, onlineuser, app.clock,
          {.spriteAtlas = "ui", .spritePrefix = "crowd", .endIndex = 11, .frameRate = 80ms})

public:
    static constexpr int kSeats = 6;

    // How a table writes a seat's wallet.
    using CoinText = std::function<QString(const QString& coin)>;
    static QString TwoDecimals(const QString& coin) { return FormatMoney(coin); }
    static QString AsSent(const QString& coin) { return coin; }
    static QString Hidden(const QString&) { return {}; }

    Crowd(Services& services, BetBoard& board, TableCoins& coins);

    // Seats that the list does not reach keep what they show.
    void displayprofiles(const std::vector<BotUser>& users, const CoinText& coinText);

    // Fills the seats, and has them and the online crowd throw until StopBet. Each tells whether it changed
    // anything, which is how a table knows the first open and the first closed status of a round.
    bool StartBet(Seconds delay = 0s);
    bool StopBet();

private:
    Routine Throw(Seconds delay);
    Routine KeepThrowing(bool isAI);

    BetBoard& board_;
    TableCoins& coins_;
    std::deque<RemotePicture> pictures_;
    RoutineGroup throwing_;
};
