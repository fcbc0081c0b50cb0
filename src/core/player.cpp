#include "core/player.h"

#include "core/common_util.h"

Player::Player(Clock& clock, Configuration& configuration, Preferences& preferences, APIManager& api)
    : Actor(clock), configuration_(configuration), api_(api) {
    ReadSession();
    connect(&preferences, &Preferences::changed, this, &Player::ReadSession);
    connect(&preferences, &Preferences::wiped, this, [this] {
        refresh_.Stop();
        profile_image = QImage();
    });
}

void Player::ReadSession() {
    userId = configuration_.GetId();
    name = configuration_.GetName();
    storedWallet = configuration_.GetWallet();
    wallet = FormatMoney(storedWallet());
}

void Player::updatedata() {
    refreshAsked_ = true;
    if (!refresh_.Running()) refresh_.Start(RefreshWhileAsked());
}

Routine Player::RefreshWhileAsked() {
    while (std::exchange(refreshAsked_, false)) co_await Try(RefreshWallet());
}

Routine Player::RefreshWallet() {
    const auto reply = co_await api_.Post<Wallet>(routes::wallet, configuration_.SessionFields());
    if (reply.code == reply_code::kOk) {
        configuration_.StoreWallet(reply.wallet);
    } else {
        CommonUtil::CheckLog("Error_new:" + reply.message);
    }
}
