#pragma once

#include <QCommandLineParser>

#include "core/services.h"

struct LaunchOptions {
    Settings settings;
    Folders folders;

    // Reads the command line, with whatever options the parser already has, and installs the log sink. Throws
    // Failure with a message for whoever started the app.
    static LaunchOptions Read(QCommandLineParser& parser);
};
