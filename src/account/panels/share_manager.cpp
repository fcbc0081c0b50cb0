#include "account/panels/share_manager.h"

#include <QUrl>

namespace {

QString Escaped(const QString& text) {
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

}  // namespace

// The login scene looks for the "777-" on the clipboard.
QString ShareManager::BuildShareMessage() const {
    const Preferences& stored = app.preferences;
    return QString("%1 Use Refer code: %2\n Download the app from: \n%3?ref=777-%2")
        .arg(stored.Get("share_text"), stored.Get("referral_code"), stored.Get("referral_link"));
}

void ShareManager::Send(const QString& linkStart) {
    app.platform.OpenUrl(linkStart + Escaped(BuildShareMessage()));
}

void ShareManager::ShareLinkViaWhatsApp() {
    Send(app.configuration.GetSettings().whatsAppLink + "?text=");
}

void ShareManager::ShareLinkViaTelegram() {
    const Settings& settings = app.configuration.GetSettings();
    const bool installed = app.platform.IsPackageInstalled("org.telegram.messenger");
    Send(installed ? settings.telegramScheme + "?text=" : settings.telegramLink + "?url=");
}

void ShareManager::ShareLinkViaEmail() {
    Send("mailto:?subject=" + Escaped("Check out this app!") + "&body=");
}
