// The least that a Qt Quick program can do before its first frame, at which it prints its peak memory and
// ends.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

int main(int argc, char* argv[]) {
    const QGuiApplication qt(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), &QQuickWindow::frameSwapped,
                     [] {
                         rusage usage{};
                         getrusage(RUSAGE_SELF, &usage);
                         std::printf("%ld\n", usage.ru_maxrss);
                         std::fflush(stdout);
                         std::_Exit(EXIT_SUCCESS);
                     });
    return QGuiApplication::exec();
}
