#pragma once

#include "core/controller.h"

// A form's place for a picture from the gallery.
class PictureSlot : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QImage, image)

public:
    // `target` is one of those of ImageUtil::OpenGallery.
    PictureSlot(Services& services, QString target) : Controller(services), target_(std::move(target)) {
        connect(&app.preferences, &Preferences::wiped, this, &PictureSlot::Clear);
    }

    Q_INVOKABLE void Pick() { filling_.Restart(app.images.OpenGallery(target_, image)); }

    // Shows what the server holds. Only a picked picture is ever sent.
    void ShowUploaded(const QString& file) {
        if (!file.isEmpty() && !filling_.Running()) filling_.Start(Download(file));
    }

    // The picked file in Base64; empty until there is one.
    const QString& Upload() const { return app.images.HolderOf(target_); }

    void Clear() {
        filling_.Stop();
        image = QImage();
        app.images.HolderOf(target_).clear();
    }

private:
    Routine Download(QString file) { image = co_await app.images.GetSprite(routes::ProfileImage, file); }

    QString target_;
    RoutineGroup filling_;
};
