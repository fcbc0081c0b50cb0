/*
 * Builds the app's services on fakes and moves their time by hand. No event loop runs, so Pass
 * delivers Qt's posted events itself before each step.
 */
#include "support/world.h"

#include <QCoreApplication>

World::World(std::vector<ContentGroup> catalogue)
    : app({clock, http, sockets, sound, platform},
          {.webHost = "web", .socketHost = "socket", .contentHost = "content", .apiKey = QString(128, 'a')},
          {folder.path(), folder.path()}, std::move(catalogue)) {
    QObject::connect(&app.toast, &Toast::raised, [this](const QString& text) { toasts << text; });
    AddScene(scene::kHomePage);
    AddScene(scene::kLoginRegister);
}

void World::SignIn(const QString& wallet) {
    app.preferences.Set({{"id", "7"}, {"token", "session-token"}, {"name", "Asha"}, {"wallet", wallet}});
}

void World::Pass(Seconds time, Seconds frame) {
    // 50ms goes as 20, 20 and 10. The bound of 1us ignores a remainder from rounding.
    for (Seconds left = time; left > 1us; left -= frame) {
        QCoreApplication::sendPostedEvents();
        // Outside an event loop the plain call leaves deferred deletes waiting, so they are
        // requested by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.Advance(std::min(left, frame));
    }
    QCoreApplication::sendPostedEvents();
}

void World::AddScene(const QString& name) {
    app.stage.Add({.name = name}, [] { return std::make_unique<QObject>(); });
}
