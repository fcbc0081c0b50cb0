#pragma once

#include <QStringList>

#include "app/application.h"

// The desktop, except that nothing leaves the app and the tour answers the gallery.
class TourPlatform final : public DesktopPlatform {
public:
    bool ViewIntent(const QString& url) override {
        opened << url;
        return true;
    }
    void PickImage(std::function<void(QString)> done) override { done(std::exchange(nextPick, {})); }

    QStringList opened;
    QString nextPick;
};

// Plays the steps of a script against the real app, with real input events. tests/tours/README.md lists them.
class Tour : public QObject {
public:
    Tour(Application& application, TourPlatform& platform, double speed);

    // Throws Failure if the step does not come true in time.
    void Play(const QString& line);
    void Finish();

private:
    void Await(const QString& what, const std::function<bool()>& condition);
    QPoint AwaitReachable(const QString& name);
    // Asks anew at every look: the server's balance may still be about to change.
    void Expect(const QString& name, const std::function<QString()>& wanted);
    void Resize(QSize size);
    // Also at each of `sizes` ("960x540"), under the file's name with the size added.
    void Shoot(const QString& file, const QStringList& sizes);
    void Tap(const QString& name);
    void Type(const QString& name, const QString& text);
    // With the mouse, or with a finger on a touch screen.
    void Drag(const QString& from, const QString& to, bool byTouch = false);
    void SignIn();
    void Enter(const QString& key);
    QString AskServer(const QString& line);

    Services& app_;
    QQuickWindow& window_;
    TourPlatform& platform_;
    double speed_;
    TlsTrust trust_;
    QtHttpClient http_{trust_};
    QStringList toasts_;  // Shown and not yet expected: a toast may come and go between two looks.
    QStringList warnings_;
};
