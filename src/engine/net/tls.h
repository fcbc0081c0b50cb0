#pragma once

#include <QSslConfiguration>
#include <optional>

// Whom connections trust: the system's authorities and, if one is named, that of a file. The peer is always
// verified.
class TlsTrust {
public:
    explicit TlsTrust(QString authorityFile) : authorityFile_(std::move(authorityFile)) {}

    // Made on first use: loading the TLS library and the system's store would delay the first frame.
    const QSslConfiguration& Configuration() {
        if (!configuration_) {
            configuration_ = QSslConfiguration::defaultConfiguration();
            configuration_->setPeerVerifyMode(QSslSocket::VerifyPeer);
            if (!authorityFile_.isEmpty()) configuration_->addCaCertificates(authorityFile_);
        }
        return *configuration_;
    }

private:
    QString authorityFile_;
    std::optional<QSslConfiguration> configuration_;
};
