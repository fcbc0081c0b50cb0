#pragma once

#include <cstdint>

#include "core/money.h"
#include "engine/json.h"

// The `code` of a reply.
namespace reply_code {

inline constexpr int kWon = 102;
inline constexpr int kLost = 103;
inline constexpr int kOk = 200;
inline constexpr int kNotFound = 404;
inline constexpr int kRefused = 406;
inline constexpr int kSessionTakenOver = 411;

}  // namespace reply_code

// The type for a reply's `wallet`. The REST client notes which request it answers, so that a late reply
// cannot put an old balance back.
struct WalletFigure : QString {
    std::uint64_t request = 0;

    // For the games that store it so. What is no number stays none.
    WalletFigure WithTwoDecimals() const {
        const std::optional<Money> amount = Money::Parse(*this);
        return {amount ? amount->ToText() : QString(), request};
    }
};

struct messageprint {
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(messageprint, (), (message, code))

struct Wallet {
    QString message;
    WalletFigure wallet;
    QString winning_wallet;
    QString bonus_wallet;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (message, wallet, winning_wallet, bonus_wallet, code))

// The reply to a bet.
struct JsonResponse {
    QString message;
    WalletFigure wallet;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(JsonResponse, (), (message, wallet, code))

// What a round came to for the player. Only some games send the wallet along.
struct BetResult {
    double win_amount = 0;
    double bet_amount = 0;
    double diff_amount = 0;
    QString message;
    int code = 0;
    WalletFigure wallet;
};
BOOST_DESCRIBE_STRUCT(BetResult, (), (win_amount, bet_amount, diff_amount, message, code, wallet))
