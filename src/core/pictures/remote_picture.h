#pragma once

#include <functional>

#include "core/pictures/image_util.h"

// Keeps one place on screen, such as a seat, supplied with the picture of a file name that the server
// repeats. The same name costs nothing, and a slow download never replaces a newer one.
class RemotePicture {
public:
    using Show = std::function<void(const QImage&)>;

    RemotePicture(ImageUtil& images, Show show, Route folder = routes::ProfileImage)
        : images_(images), show_(std::move(show)), folder_(folder) {}

    void Set(const QString& file) {
        if (std::exchange(file_, file) == file) return;
        show_({});
        download_.Restart(Fetch(file));
    }

private:
    Routine Fetch(QString file) {
        const QImage picture = co_await images_.GetSprite(folder_, file);
        if (picture.isNull()) file_.clear();  // The name's next mention tries again.
        show_(picture);
    }

    ImageUtil& images_;
    Show show_;
    Route folder_;
    QString file_;
    RoutineGroup download_;
};
