#pragma once

#include "core/money.h"
#include "core/records.h"
#include "core/routes.h"
#include "core/settings.h"
#include "engine/net/http.h"
#include "engine/preferences.h"

// The stored session and the servers' addresses. A key that only one room uses is read by that room, straight
// from the preferences. The empty text means "not set".
class Configuration {
public:
    Configuration(Settings settings, Preferences& preferences)
        : settings_(std::move(settings)), preferences_(preferences) {}

    QString GetId() const { return preferences_.Get("id"); }
    QString GetToken() const { return preferences_.Get("token"); }
    QString GetName() const { return preferences_.Get("name"); }
    QString getmobile() const { return preferences_.Get("mobile"); }
    QString getemail() const { return preferences_.Get("email"); }
    QString GetProfilePic() const { return preferences_.Get("profile_pic"); }
    QString getFCMToken() const { return preferences_.Get("FCMToken"); }
    QString getdollar() const { return preferences_.Get("getdollar"); }
    QString GetWallet() const { return preferences_.Get("wallet"); }
    QString GetWinning() const { return preferences_.Get("winning"); }
    QString GetBonus() const { return preferences_.Get("bonus"); }
    QString GetUnutilized() const { return preferences_.Get("unutilized"); }
    QString GetMusic() const { return preferences_.Get("music"); }
    QString GetSound() const { return preferences_.Get("sound"); }

    // Nothing while no wallet is stored.
    std::optional<Money> Balance() const { return Money::Parse(GetWallet()); }

    // The only two ways in to the stored wallet: they keep the server's text as sent, and leave out a figure
    // that is no number. Each tells whether it took the figure.
    // A reply's own `wallet`, which the REST client has numbered: one that answers an older request than the
    // stored one did is left out.
    bool StoreWallet(const WalletFigure& figure);
    // For a figure that the server pushed, or that lies deep in a reply, which carries no number: it is taken
    // whatever its age.
    bool StoreWalletOfAnyAge(const QString& figure);
    std::uint64_t NumberRequest() { return ++lastRequest_; }

    // `user_id` and `token`, followed by these.
    Fields SessionFields(const Fields& more = {}) const;

    // The route's address; for a picture folder, that of the named file in it, escaped whole as one segment.
    QString Url(Route route, const QString& file = {}) const;
    QString BaseSocketUrl() const { return "https://" + settings_.socketHost; }
    QString ContentUrl() const { return "https://" + settings_.contentHost + "/content/"; }
    const QString& TokenLoginHeader() const { return settings_.apiKey; }
    const Settings& GetSettings() const { return settings_; }

private:
    bool Keep(const QString& figure, std::uint64_t request);

    Settings settings_;
    Preferences& preferences_;
    std::uint64_t lastRequest_ = 0;
    std::uint64_t walletRequest_ = 0;
};
