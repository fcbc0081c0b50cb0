// The figures that need the real app in a window: window_bench FIGURE --settings FILE --data-dir DIR
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>

#include "core/scenes/game_scene.h"
#include "drive/items.h"
#include "drive/tour.h"
#include "engine/real_time_clock.h"
#include "live/common/live_table.h"

namespace {

constexpr int kCoins = 500;
constexpr int kFrames = 240;

// One background and as many moving pictures as the table has coins.
constexpr auto kBareScene = R"(
    import QtQuick
    Image {
        id: bare
        property real t
        anchors.fill: parent
        source: "qrc:/art/ui/room.png"
        NumberAnimation on t { from: 0; to: 1; duration: 800; loops: Animation.Infinite }
        Repeater {
            model: %1
            Image {
                required property int index
                x: 50 + (200 + index * 37 % 900) * bare.t
                y: 670 - (140 + index * 53 % 200) * bare.t
                width: 61
                height: 61
                source: "qrc:/art/ui/coin-100.png"
            }
        }
    })";

// Wraps the stage's task in a Routine, which a RoutineGroup can start. The scene is taken by value
// because the coroutine may outlive the caller's string.
Routine Prepare(Stage& stage, QString scene) {
    co_await stage.Prepare(scene, [](double) {});
}

struct Bench {
    void Play(std::initializer_list<const char*> steps) {
        for (const char* step : steps) tour.Play(step);
    }

    // Processor time, of all threads: the wall clock would only show the display's pace.
    double TimePerFrame(const std::function<void(int frame)>& prepare) {
        // Each swap prepares and requests the next frame, so the window draws without a pause.
        // prepare sees 0 to 239, and the swap after that ends the loop. The handler is queued to
        // the loop object, so it runs on this thread and its connection ends with this method.
        QEventLoop loop;
        int frame = 0;
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &loop,
            [&] {
                if (frame == kFrames) return loop.quit();
                prepare(frame++);
                window.update();
            },
            Qt::QueuedConnection);
        const std::clock_t start = std::clock();
        window.update();
        loop.exec();
        return double(std::clock() - start) / kFrames;
    }

    double IdleFrames() {
        Play({"sign-in", "wait 3"});
        int frames = 0;
        // Only the context of the connection: when it goes out of scope the handler is
        // disconnected, before the counter it refers to is gone.
        const QObject counting;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&] { ++frames; });
        Play({"wait 5"});
        return frames;
    }

    double TableFrameRatio() {
        // The table is measured first and the bare scene second, in the same window, so the ratio
        // shows what the table costs beyond drawing as many pictures.
        Play({"sign-in", "server hold dragon_tiger", "enter DragonTiger", "wait 3"});
        Services& app = application.GetServices();
        TableCoins& coins = qobject_cast<LiveTable*>(app.stage.OpenController())->coins;
        const double table = TimePerFrame([&](int) {
            // Leaves the coins alone while there are at least 500 and the first still has some way
            // to go. Otherwise all are thrown anew, so that the frames measured have coins in
            // motion. The last argument takes turns: 167 coins get 0, 167 get 1 and 166 get 2.
            if (std::ssize(coins.Coins()) >= kCoins && !coins.Coins().front().way.empty()) return;
            coins.Clear();
            for (int i = 0; i < kCoins; ++i) coins.Throw(100, Spot::RandomSeat(), i % 3);
        });

        app.stage.Close();
        // Whatever else remains in the window would be drawn along with the bare scene and add to
        // its time.
        for (QQuickItem* item : window.contentItem()->childItems()) item->setVisible(false);
        QQmlComponent component(&application.Engine());
        // Only %1 is replaced, by 500. The remainders in the scene's text survive because a space
        // follows their percent sign.
        component.setData(QString(kBareScene).arg(kCoins).toUtf8(), {});
        // The parent is an initial property, so the scene can fill it from the start. A visual
        // parent does not own its child, hence the unique_ptr. A scene that fails to compile gives
        // null, and the component then holds the reason.
        const std::unique_ptr<QObject> bare(
            component.createWithInitialProperties({{"parent", QVariant::fromValue(window.contentItem())}}));
        if (!bare) throw Failure(component.errorString());
        // Nothing to prepare here, as the scene's own endless animation moves the pictures.
        return table / TimePerFrame([](int) {});
    }

    // The frames that pass between a tap on a betting area and its request reaching the HTTP client.
    double TapFrames() {
        Play({"sign-in", "server hold dragon_tiger", "enter DragonTiger", "expect phase Place your bets"});
        // Static because a message handler is a plain function pointer, so the lambda given to it
        // cannot capture anything.
        static int frames = 0;
        static std::optional<int> framesAtRequest;
        const QObject counting;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [] { ++frames; });

        // The REST client logs the address in the same call that hands the request on.
        InstallLogSink(true);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            if (line.endsWith("place_bet")) framesAtRequest = frames;
        });
        const QPoint area = ReachablePoint(*ShownItems(window, "bet-0").at(0)).value();
        // Reset after the area has been looked up and right before the click, so only frames that
        // follow the tap are counted.
        frames = 0;
        QTest::mouseClick(&window, Qt::LeftButton, {}, area);
        Play({"expect own-0 ₹10"});
        // Throws if no request was logged, so a bet that was never sent cannot pass for a quick
        // one.
        return framesAtRequest.value();
    }

    double ListRatio() {
        Play({"sign-in"});
        const auto scrolling = [&](int rows) {
            tour.Play(QString("server statement-rows %1").arg(rows));
            Play({"tap statement", "wait-for statement-list", "wait 3"});
            QQuickItem* list = ShownItems(window, "statement-list").at(0);
            if (list->property("count").toInt() < rows) throw Failure("The statement is short of rows");
            // Moves 20 pixels a frame, up to 239 * 20 = 4780, whatever the number of rows. Both
            // lists thus scroll the same distance, and a ratio near 1 means that the cost does not
            // depend on their length.
            const double time = TimePerFrame([&](int frame) { list->setProperty("contentY", frame * 20); });
            Play({"tap close", "wait-gone statement-list"});
            return time;
        };
        const double few = scrolling(100);
        return scrolling(10'000) / few;
    }

    void Download(const QString& scene) {
        RoutineGroup download;
        // Start returns while the download may still be under way; the short waits let it go on
        // until the group has nothing running.
        download.Start(Prepare(application.GetServices().stage, scene));
        while (download.Running()) Play({"wait 0.02"});
    }

    // In microseconds, from the load of a downloaded game to its first frame.
    double SlowestScene() {
        Play({"sign-in"});
        Stage& stage = application.GetServices().stage;
        double slowest = 0;
        for (const SceneInfo& scene : GameScene::List()) {
            Download(scene.name);
            // Going home first releases the scene opened before, because trimComponentCache drops
            // only components that are no longer in use. With them gone, the load measured next
            // has to build its components again.
            stage.OpenAtOnce(scene::kHomePage);
            Play({"wait 0.5"});
            application.Engine().trimComponentCache();

            QElapsedTimer sinceLoad;
            sinceLoad.start();
            stage.OpenAtOnce(scene.name);
            QEventLoop loop;
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                             Qt::QueuedConnection);
            loop.exec();
            // Nanoseconds by 1000 gives microseconds. The clock starts before OpenAtOnce, so the
            // load itself is counted as well as the wait for the frame.
            slowest = std::max(slowest, double(sinceLoad.nsecsElapsed()) / 1000);
        }
        return slowest;
    }

    // In kilobytes: the process's peak, after some play at that table.
    double PeakAt(const QString& scene) {
        Play({"sign-in"});
        tour.Play("open " + scene);
        Play({"wait 4"});
        rusage usage{};
        // The peak covers the whole life of the process, sign-in included, and never falls. Each
        // scene therefore needs a process of its own, which is why main takes just one.
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_maxrss);
    }

    Application& application;
    Tour& tour;
    // Taken from application, so it must stay declared after it; main's initialiser names only the
    // first two members.
    QQuickWindow& window = application.Window();
};

const std::map<QString, double (Bench::*)()> kFigures{
    {"idle_frames", &Bench::IdleFrames},
    {"list_ratio", &Bench::ListRatio},
    {"slowest_scene", &Bench::SlowestScene},
    {"tap_frames", &Bench::TapFrames},
    {"table_frame_ratio", &Bench::TableFrameRatio},
};

}  // namespace

int main(int argc, char* argv[]) try {
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    const LaunchOptions options = LaunchOptions::Read(parser);
    const QString figure = parser.positionalArguments().value(0);

    RealTimeClock clock;
    TourPlatform platform;
    Application application(options, clock, platform);
    // Prints nothing: the process ends at its first frame, without any teardown, so its own
    // running time can be measured from outside.
    if (figure == "first_frame") {
        QObject::connect(&application.Window(), &QQuickWindow::frameSwapped,
                         [] { std::_Exit(EXIT_SUCCESS); });
        return QGuiApplication::exec();
    }
    if (figure == "scenes") {
        for (const SceneInfo& scene : GameScene::List()) std::puts(qUtf8Printable(scene.name));
        return EXIT_SUCCESS;
    }
    Tour tour(application, platform, 1);
    Bench bench{application, tour};
    if (figure == "peak_at") {
        std::printf("%g\n", bench.PeakAt(parser.positionalArguments().value(1)));
        return EXIT_SUCCESS;
    }
    // Checked before at(), so a mistyped figure ends in the message below rather than in an
    // exception that the handler does not catch.
    if (!kFigures.contains(figure)) throw Failure("There is no figure " + figure);

    std::printf("%s %g\n", qUtf8Printable(figure), (bench.*kFigures.at(figure))());
} catch (const Failure& failure) {
    std::fprintf(stderr, "window_bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
