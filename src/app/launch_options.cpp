/*
 * Turns the command line into settings and folders, and creates the data folder if need be. A
 * QCoreApplication must exist already.
 */
#include "app/launch_options.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "engine/log.h"

LaunchOptions LaunchOptions::Read(QCommandLineParser& parser) {
    // Set before the options are built, because the default of data-dir contains the application's
    // name.
    QCoreApplication::setApplicationName("Vantorell");
    parser.addHelpOption();
    parser.addOptions({
        {"settings", "The INI file with the servers and the API key.", "FILE"},
        {"data-dir", "Where the session and the downloaded games are kept.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"debug", "Write debug lines to standard error."},
    });
    // Ends the process itself after --help or on an unknown option.
    parser.process(*QCoreApplication::instance());
    InstallLogSink(parser.isSet("debug"));

    LaunchOptions options{
        .settings = Settings::Load(parser.value("settings")),
        .folders = {.data = QDir(parser.value("data-dir")).absolutePath(),
                    .packaged = QCoreApplication::applicationDirPath() + "/../share/vantorell"},
    };
    // Succeeds too when the folder already exists.
    if (!options.folders.data.mkpath("."))
        throw Failure("Cannot create " + options.folders.data.path() + ".");
    return options;
}
