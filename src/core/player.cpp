/*
 * Mirrors the stored session into properties for the view and refreshes the wallet from the
 * server. Wallet replies are not written to the properties directly: they go into the
 * configuration, and the preferences' changed signal brings them back through ReadSession.
 */
#include "core/player.h"

#include "core/common_util.h"

namespace {

struct ProfileWallet {
    WalletFigure wallet;
};
BOOST_DESCRIBE_STRUCT(ProfileWallet, (), (wallet))

struct ProfileWallets {
    std::vector<ProfileWallet> user_data;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileWallets, (), (user_data, message, code))

}  // namespace

Player::Player(Clock& clock, Configuration& configuration, Preferences& preferences, APIManager& api)
    : Actor(clock), configuration_(configuration), api_(api) {
    ReadSession();
    connect(&preferences, &Preferences::changed, this, &Player::ReadSession);
    connect(&preferences, &Preferences::wiped, this, [this] {
        // Stopped so that a refresh begun for the old session does not go on after the wipe.
        refresh_.Stop();
        profile_image = QImage();
    });
}

void Player::ReadSession() {
    userId = configuration_.GetId();
    name = configuration_.GetName();
    storedWallet = configuration_.GetWallet();
    // The view's form of the raw text: "1234.5" becomes "1234.50", and an empty or unreadable one
    // "0.00".
    wallet = FormatMoney(storedWallet());
}

void Player::updatedata() {
    // Set even while a refresh runs, so the loop goes round once more; three calls during one
    // request cause a single further request.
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

Routine Player::ReadWalletFromProfile(Encoding encoding, QString idField) {
    // Taken before sending, so the figure's age is that of the question, not of the answer.
    const std::uint64_t request = configuration_.NumberRequest();
    auto reply = co_await api_.Send<ProfileWallets>(encoding, routes::profile,
                                                    {{"fcm", ""},
                                                     {"app_version", "1"},
                                                     {idField, configuration_.GetId()},
                                                     {"token", configuration_.GetToken()}});
    if (reply.code != reply_code::kOk) co_return LogDebug("error " + reply.message);
    for (auto& [figure] : reply.user_data) {
        // These wallets lie inside a list, so they are numbered by hand. All share one number, so
        // the last readable one stays.
        figure.request = request;
        configuration_.StoreWallet(figure);
    }
}
