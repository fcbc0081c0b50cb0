#pragma once

#include <QString>

// Where the servers are and how to be let in. A host is `name[:port]`.
struct Settings {
    QString webHost;
    QString socketHost;
    QString contentHost;
    QString apiKey;
    QString caFile;
    bool keyring = true;

    // Where an invitation is handed to the two messaging apps.
    QString whatsAppLink = "https://api.whatsapp.com/send";
    QString telegramScheme = "tg://msg";
    QString telegramLink = "https://t.me/share/url";

    // The build's values, overridden by the INI file if one is named. Throws Failure, with a sentence for
    // whoever runs the app, if one is missing or bad.
    static Settings Load(const QString& file);
};
