// The real app, played by a script on standard input.
#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "engine/real_time_clock.h"
#include "tour.h"

namespace {

// Runs QML's animations at the speed of the app's clock.
class FastAnimations final : public QAnimationDriver {
public:
    explicit FastAnimations(double speed) : speed_(speed) {
        // Each tick makes Qt's animations read elapsed() again, and install() puts this driver in
        // place of the default one.
        frames_.callOnTimeout([this] { advance(); });
        install();
    }

    // Real time multiplied by the speed: at speed 10, a tick of 33 ms moves animations on by 330
    // ms. Before a start the timer holds no valid time, hence the zero.
    qint64 elapsed() const override { return isRunning() ? qint64(sinceStart_.elapsed() * speed_) : 0; }

private:
    void start() override {
        // Restarted before the base class marks the driver as running, so elapsed() begins near
        // zero.
        sinceStart_.start();
        frames_.start(33ms);
        QAnimationDriver::start();
    }
    void stop() override {
        frames_.stop();
        QAnimationDriver::stop();
    }

    double speed_;
    QElapsedTimer sinceStart_;
    QTimer frames_;
};

int PlayScript(Tour& tour, QQuickWindow& window) {
    QTextStream script(stdin);
    QString line;
    int number = 0;
    try {
        while (script.readLineInto(&line)) {
            // Blank lines and remarks are counted too, so the number in a failure matches the
            // script.
            ++number;
            if (!line.trimmed().isEmpty() && !line.startsWith('#')) tour.Play(line.trimmed());
        }
        tour.Finish();
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "FAILED at line %d, \"%s\": %s\n", number, qUtf8Printable(line), failure.what());
        // The window is still as the failed step left it, so the picture shows what the script
        // met.
        window.grabWindow().save("failure.png");
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char* argv[]) try {
    // Set before any window exists, because Qt Quick reads it when it creates its render loop. The
    // basic loop renders on the GUI thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"speed", "How many times faster than real time to run.", "FACTOR", "1"});
    const LaunchOptions options = LaunchOptions::Read(parser);
    const double speed = parser.value("speed").toDouble();

    // Locals are destroyed in reverse order, so the tour goes before the application, and the
    // application before the clock and platform it was given.
    const FastAnimations animations(speed);
    RealTimeClock clock(speed);
    TourPlatform platform;
    Application application(options, clock, platform);
    Tour tour(application, platform, speed);
    return PlayScript(tour, application.Window());
} catch (const Failure& failure) {
    std::fprintf(stderr, "drive: %s\n", failure.what());
    return EXIT_FAILURE;
}
