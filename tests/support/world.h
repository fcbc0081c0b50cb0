#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/services.h"
#include "support/fakes.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The app's services on fakes and a clock that stands still. No window and no QML.
struct World {
    explicit World(std::vector<ContentGroup> catalogue = {});

    // Player "7" with the token "session-token".
    void SignIn(const QString& wallet = "1000.00");
    // Lets the time pass, frame by frame.
    void Pass(Seconds time, Seconds frame = 20ms);
    // Gives `app.stage` an empty scene to arrive at. The lobby and the login are there already.
    void AddScene(const QString& name);
    QString LastToast() const { return toasts.isEmpty() ? "" : toasts.last(); }

    QTemporaryDir folder;
    Clock clock;
    FakeHttp http;
    FakeSockets sockets;
    FakeSound sound;
    FakePlatform platform;
    QStringList toasts;
    Services app;
};

class WorldTest : public testing::Test, protected World {};
