#pragma once

#include "core/aviator_history_records.h"
#include "core/records.h"
#include "engine/clock.h"

namespace routes {

inline constexpr Route AviatorAddBet = SocketRoute("/api/aviator/place_bet");
inline constexpr Route AviatorCancelBet = SocketRoute("/api/aviator/cancelBet");
inline constexpr Route AviatorRedeem = SocketRoute("/api/aviator/redeem");
inline constexpr Route AviatorHistory = WebRoute("/api/User/aviatorHistory");
inline constexpr Route AviatorGameHistory = WebRoute("/api/User/aviator_GameHistory");

}  // namespace routes

namespace aviator {

// One flight, as the event "Game" tells it.
struct AviatorGameData {
    double time = 1;  // The multiplier at which the plane blasts.
    QString game_id;
    Seconds sec{};

    // Throws Failure for anything but an object with the three members.
    static AviatorGameData Read(const QString& text);

    bool CrashesAtOnce() const { return sec <= 0s; }
    // With two decimals, after this share of the flight.
    double MultiplierAt(double share) const;
};

struct ResultData {
    int id = 0;  // 0: the bet was not taken.
};
BOOST_DESCRIBE_STRUCT(ResultData, (), (id))

struct BetResponse {
    ResultData result;
    int code = 0;
    QString message;
};
BOOST_DESCRIBE_STRUCT(BetResponse, (), (result, code, message))

// The server sends the whole account row, the password included. Only the wallet is ever read.
struct AviatorRedeemData {
    QString wallet;
};
BOOST_DESCRIBE_STRUCT(AviatorRedeemData, (), (wallet))

struct AviatorCancelBet {
    QString message;
    AviatorRedeemData data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AviatorCancelBet, (), (message, data, code))

struct AviatorRedeemUserData {
    int code = 0;
    double user_winning_amt = 0;
    double admin_winning_amt = 0;
    QString message;
};
BOOST_DESCRIBE_STRUCT(AviatorRedeemUserData, (), (code, user_winning_amt, admin_winning_amt, message))

struct AviatorBlastGameData {
    QString blast_time;
};
BOOST_DESCRIBE_STRUCT(AviatorBlastGameData, (), (blast_time))

struct AviatorBlastRoot {
    std::vector<AviatorBlastGameData> game_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AviatorBlastRoot, (), (game_data, code))

}  // namespace aviator
