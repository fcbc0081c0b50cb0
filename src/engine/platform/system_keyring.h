#pragma once

#include "engine/platform/platform.h"

class SystemKeyring final : public Keyring {
public:
    // `entry` tells apart the secrets of several data folders.
    explicit SystemKeyring(QString entry) : entry_(std::move(entry)) {}

    std::optional<QString> Read() override;
    void Write(const QString& secret, std::function<void(bool stored)> done) override;
    void Erase() override;

private:
    QString entry_;
};
