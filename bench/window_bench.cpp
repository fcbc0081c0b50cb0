// The figures that need the real app in a window: window_bench FIGURE --settings FILE --data-dir DIR
#include <QGuiApplication>
#include <QQmlComponent>
#include <QTimer>
#include <cstdio>
#include <ctime>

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

struct Bench {
    void Play(std::initializer_list<const char*> steps) {
        for (const char* step : steps) tour.Play(step);
    }

    // Processor time, of all threads: the wall clock would only show the display's pace.
    double TimePerFrame(const std::function<void(int frame)>& prepare) {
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
        const QObject counting;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&] { ++frames; });
        Play({"wait 5"});
        return frames;
    }

    double TableFrameRatio() {
        Play({"sign-in", "server hold dragon_tiger", "enter DragonTiger", "wait 3"});
        Services& app = application.GetServices();
        TableCoins& coins = qobject_cast<LiveTable*>(app.stage.OpenController())->coins;
        const double table = TimePerFrame([&](int) {
            if (std::ssize(coins.Coins()) >= kCoins && !coins.Coins().front().way.empty()) return;
            coins.Clear();
            for (int i = 0; i < kCoins; ++i) coins.Throw(100, Spot::RandomSeat(), i % 3);
        });

        app.stage.Close();
        for (QQuickItem* item : window.contentItem()->childItems()) item->setVisible(false);
        QQmlComponent component(&application.Engine());
        component.setData(QString(kBareScene).arg(kCoins).toUtf8(), {});
        const std::unique_ptr<QObject> bare(
            component.createWithInitialProperties({{"parent", QVariant::fromValue(window.contentItem())}}));
        if (!bare) throw Failure(component.errorString());
        return table / TimePerFrame([](int) {});
    }

    Application& application;
    Tour& tour;
    QQuickWindow& window = application.Window();
};

const std::map<QString, double (Bench::*)()> kFigures{
    {"idle_frames", &Bench::IdleFrames},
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
    if (figure == "first_frame") {
        QObject::connect(&application.Window(), &QQuickWindow::frameSwapped,
                         [] { std::_Exit(EXIT_SUCCESS); });
        return QGuiApplication::exec();
    }
    if (!kFigures.contains(figure)) throw Failure("There is no figure " + figure);

    Tour tour(application, platform, 1);
    Bench bench{application, tour};
    std::printf("%s %.3g\n", qUtf8Printable(figure), (bench.*kFigures.at(figure))());
} catch (const Failure& failure) {
    std::fprintf(stderr, "window_bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
