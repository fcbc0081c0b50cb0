/*
 * Guards the stored wallet against stale and unreadable figures, and builds session fields and
 * addresses.
 */
#include "core/configuration.h"

#include <QUrl>

#include "engine/log.h"

bool Configuration::StoreWallet(const WalletFigure& figure) {
    // With request 7 stored, a reply to 6 is dropped, while 7 or 8 goes on to Keep.
    if (figure.request < walletRequest_) return false;
    return Keep(figure, figure.request);
}

bool Configuration::StoreWalletOfAnyAge(const QString& figure) {
    // Passing the present number leaves the age limit for later replies where it was.
    return Keep(figure, walletRequest_);
}

bool Configuration::Keep(const QString& figure, std::uint64_t request) {
    if (!Money::Parse(figure)) {
        LogDebug("The reply carries no readable wallet");
        return false;
    }
    // Moved only after the parse, so an unreadable figure cannot outdate a good one.
    walletRequest_ = request;
    preferences_.Set("wallet", figure);
    return true;
}

Fields Configuration::SessionFields(const Fields& more) const {
    Fields fields{{"user_id", GetId()}, {"token", GetToken()}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

QString Configuration::Url(Route route, const QString& file) const {
    const QString& host = route.host == Route::Host::Web ? settings_.webHost : settings_.socketHost;
    return "https://" + host + route.path + QUrl::toPercentEncoding(file);
}
