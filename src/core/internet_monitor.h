#pragma once

#include "engine/log.h"
#include "engine/platform/platform.h"

// Tells when the network goes and when it comes back; the state at the start is no event.
class InternetMonitor : public QObject {
    Q_OBJECT

public:
    explicit InternetMonitor(Platform& platform) : platform_(platform), hasInternet_(IsInternetAvailable()) {
        connect(&platform, &Platform::reachabilityChanged, this, &InternetMonitor::Check);
    }

    bool IsInternetAvailable() const { return platform_.IsReachable(); }

Q_SIGNALS:
    void OnInternetLost();
    void OnInternetRestored();

private:
    void Check() {
        if (hasInternet_ == IsInternetAvailable()) return;
        hasInternet_ = !hasInternet_;
        Q_EMIT hasInternet_ ? OnInternetRestored() : OnInternetLost();
        LogDebug(hasInternet_ ? "✅ Internet Restored!" : "🚨 Internet Lost!");
    }

    Platform& platform_;
    bool hasInternet_;
};
