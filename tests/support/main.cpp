/*
 * GoogleMock takes its own flags out of argv first; the tests then run without a window.
 */
#include <QCoreApplication>
#include <QResource>

#include <gmock/gmock.h>

#include "engine/log.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication qt(argc, argv);
    InstallLogSink(false);
    QResource::registerResource(BUILD_DIR "/share/vantorell/ui.rcc");
    return RUN_ALL_TESTS();
}
