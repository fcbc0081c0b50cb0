/*
 * Starts the app and runs Qt's event loop; a Failure during the start goes to standard error and
 * gives a failing exit code.
 */
#include <QGuiApplication>
#include <cstdio>

#include "app/application.h"
#include "engine/real_time_clock.h"

int main(int argc, char* argv[]) try {
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    const LaunchOptions options = LaunchOptions::Read(parser);

    RealTimeClock clock;
    DesktopPlatform platform;
    const Application application(options, clock, platform);
    return QGuiApplication::exec();
} catch (const Failure& failure) {
    std::fprintf(stderr, "vantorell: %s\n", failure.what());
    return EXIT_FAILURE;
}
