/*
 * Keeps a map of texts in memory and writes the whole of it as one JSON object after a change. The
 * secret sits in the map like any other value, and `secretInFile_` decides whether Save also puts
 * it in the file. That flag starts true, turns false once a keyring is in charge, and turns true
 * again when the keyring reports that it did not store the secret.
 */
#include "engine/preferences.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include "engine/json.h"
#include "engine/log.h"

Preferences::Preferences(QString file, Keyring* keyring, QString secretKey)
    : file_(std::move(file)), keyring_(keyring), secretKey_(std::move(secretKey)) {
    Load();
    // Without other values the secret would belong to no one, and asking can mean a password prompt.
    if (keyring_ && !values_.empty() && !Has(secretKey_)) {
        if (const auto secret = keyring_->Read()) values_[secretKey_] = *secret;
        secretInFile_ = false;
    }
    KeepOutOfLog(Get(secretKey_));
}

QString Preferences::Get(const QString& key) const {
    const auto found = values_.find(key);
    return found == values_.end() || found->second.isNull() ? QString("") : found->second;
}

void Preferences::Set(const QString& key, const QString& value) {
    Set({{key, value}});
}

void Preferences::Set(const std::vector<std::pair<QString, QString>>& entries) {
    bool anyChange = false;
    for (const auto& [key, value] : entries) {
        // Get returns the same for a missing key and an empty text, so Has is asked too: setting
        // "" on a new key still counts as a change.
        if (Has(key) && Get(key) == value) continue;
        values_[key] = value;
        anyChange = true;
        if (key == secretKey_) MoveSecretToKeyring();
    }
    if (!anyChange) return;
    Save();
    Q_EMIT changed();
}

void Preferences::Delete(const QString& key) {
    if (values_.erase(key) == 0) return;
    if (keyring_ && key == secretKey_) keyring_->Erase();
    Save();
    Q_EMIT changed();
}

void Preferences::DeleteAll() {
    values_.clear();
    if (keyring_) keyring_->Erase();
    Save();
    Q_EMIT wiped();
    Q_EMIT changed();
}

void Preferences::MoveSecretToKeyring() {
    KeepOutOfLog(Get(secretKey_));
    if (!keyring_) return;
    secretInFile_ = false;
    // The answer can come after this object is gone, hence the QPointer. On a refusal the file is
    // saved again, because a save made in the meantime has left the secret out.
    keyring_->Write(Get(secretKey_), [self = QPointer(this)](bool stored) {
        if (!self || stored) return;
        self->secretInFile_ = true;
        self->Save();
    });
}

void Preferences::Load() {
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly)) return;
    try {
        const Json stored = JsonValue::Object(file.readAll());
        for (const auto& [key, value] : stored.items())
            JsonValue::Read(value, values_[QString::fromStdString(key)]);
    } catch (const Failure&) {
        LogWarning("The stored preferences are unreadable; starting without them");
        // Entries read before the failure are dropped too, so loading yields the whole file or
        // nothing.
        values_.clear();
    }
}

void Preferences::Save() const {
    Json stored = Json::object();
    for (const auto& [key, value] : values_) {
        if (key != secretKey_ || secretInFile_) stored[key.toStdString()] = value.toStdString();
    }
    QSaveFile file(file_);
    // The chain stops at the first step that fails, and without the commit the old file stays as
    // it was. The permissions are narrowed before any text is written.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(ToText(stored)) >= 0 && file.commit();
    if (!saved) LogError("Cannot save the preferences: " + file.errorString());
}
