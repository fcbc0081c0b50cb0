#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <vector>

#include "engine/platform/platform.h"

// Texts under text keys, kept across runs. Every change is written through, to a file that only its owner can
// read and that is replaced in one step.
class Preferences : public QObject {
    Q_OBJECT

public:
    // With a keyring, the value of `secretKey` lives there, and in the file only if the keyring refuses it.
    Preferences(QString file, Keyring* keyring, QString secretKey);

    bool Has(const QString& key) const { return values_.contains(key); }
    // The empty text for a missing key.
    QString Get(const QString& key) const;

    void Set(const QString& key, const QString& value);
    // All of them or, should the process be killed, none.
    void Set(const std::vector<std::pair<QString, QString>>& entries);
    void Delete(const QString& key);
    void DeleteAll();

Q_SIGNALS:
    void changed();
    void wiped();

private:
    void Load();
    void Save() const;
    void MoveSecretToKeyring();

    QString file_;
    Keyring* keyring_;
    QString secretKey_;
    bool secretInFile_ = true;
    std::map<QString, QString> values_;
};
