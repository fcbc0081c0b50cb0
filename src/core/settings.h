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

    // The build's values, overridden by the INI file if one is named. Throws Failure, with a sentence for
    // whoever runs the app, if one is missing or bad.
    static Settings Load(const QString& file);
};
