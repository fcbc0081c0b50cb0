// Memory after 200 scene changes and 500 rounds on the stepped clock, over that after 20 and 50. The scenes
// have their real views, and each is drawn.
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <cstdio>
#include <fstream>

#include <malloc.h>

#include "app/application.h"
#include "core/scenes/game_scene.h"
#include "live/common/live_table.h"
#include "support/world.h"
#include "ui/icon_provider.h"

namespace {

// Gives the second field of statm, the resident set counted in pages. Trimming first hands the
// allocator's free memory back to the system, so what the app has already freed does not count as
// growth. The unit does not matter, since main only divides one reading by another.
double ResidentPages() {
    malloc_trim(0);
    double reserved = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return resident;
}

struct Visit : World {
    Visit() {
        const QDir build(QCoreApplication::applicationDirPath() + "/..");
        QResource::registerResource(build.filePath("share/vantorell/ui.rcc"));
        for (const QFileInfo& bundle : QDir(build.filePath("content")).entryInfoList(QDir::Files))
            QResource::registerResource(bundle.filePath());
        engine.addImportPath("qrc:/qt/qml");
        engine.addImageProvider("icon", new IconProvider);
        window.resize(1280, 720);
        window.show();
        SignIn();
        GameScene::AddAll(app);
        app.stage.Attach(engine, *window.contentItem());
    }

    // Runs while engine and window still exist, since members are destroyed only after this body.
    ~Visit() { app.stage.Close(); }

    // Until the window has shown the scene as it stands.
    void Draw() {
        // The queued connection makes quit run from this loop's own events, not inside the
        // window's signal. The explicit update asks for a frame even when nothing in the scene has
        // changed; without it the loop could wait for ever.
        QEventLoop drawn;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &drawn, &QEventLoop::quit,
                         Qt::QueuedConnection);
        window.update();
        drawn.exec();
        // What the fakes have noted is theirs, not the app's.
        while (!http.sent.empty()) {
            // Copied and taken off the queue before it is answered, so a request that the answer
            // sets off simply joins the queue and is met by a later pass.
            FakeHttp::Sent sent = http.sent.front();
            http.sent.pop_front();
            sent.request.url.endsWith("get_result") ? sent.Reply(R"({"code": 101})")
                                                    : sent.Reply(R"({"wallet": "1000"})");
        }
        sound.effects.clear();
        toasts.clear();
        sockets.frames.clear();
        sockets.emitted.clear();
    }

    void PlayRound() {
        // The id is raised once, when the lambda is made, so both status events of a round carry
        // the same one: 1 in the first round, 2 in the next.
        const auto status = [id = ++round](const char* state) {
            return QString(
                       R"({"game_data": [{"id": %1, "status": "%2", "winning": "0"}], "game_cards": [{"card": "RSK"}, {"card": "BP2"}]})")
                .arg(id)
                .arg(state);
        };
        sockets.Push("dragon_tiger_status", status("0"));
        sockets.Push("dragon_tiger_timer", "15");
        // The cast gives null unless a LiveTable is open, so Spell must open DragonTiger before it
        // plays rounds.
        qobject_cast<LiveTable*>(app.stage.OpenController())->ClickedArea(0);
        Pass(15s, 250ms);
        sockets.Push("dragon_tiger_status", status("1"));
        Pass(7s, 250ms);
        Draw();
        Pass(3s, 250ms);
    }

    // Twenty scene changes and fifty rounds.
    void Spell() {
        const std::vector<SceneInfo> scenes = GameScene::List();
        for (int change = 0; change < 19; ++change) {
            // The count of visits runs on from spell to spell, so each continues through the list
            // where the last one stopped. With 8 scenes, say, the second spell would begin at 19 %
            // 8 = 3.
            app.stage.OpenAtOnce(scenes[visited++ % scenes.size()].name);
            Pass(1s, 250ms);
            Draw();
        }
        app.stage.OpenAtOnce("DragonTiger");
        sockets.Accept();
        for (int i = 0; i < 50; ++i) PlayRound();
    }

    // Declared before the window, so it is destroyed after it.
    QQmlEngine engine;
    QQuickWindow window;
    int round = 0;
    std::size_t visited = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    Application::KeepPicturesLean();
    const QGuiApplication qt(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Visit visit;
    visit.Spell();
    // The first spell fills caches that are meant to stay, so it is the baseline. Nine more make
    // 10 x 20 = 200 changes and 10 x 50 = 500 rounds; a result near 1 means that memory has
    // levelled off.
    const double early = ResidentPages();
    for (int spell = 1; spell < 10; ++spell) visit.Spell();
    std::printf("memory_growth %.3g\n", ResidentPages() / early);
}
