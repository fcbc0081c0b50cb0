#pragma once

#include <QImage>

#include "core/configuration.h"
#include "core/main_thread_dispatcher.h"
#include "core/pictures/upload_holders.h"
#include "core/toast.h"
#include "engine/platform/platform.h"

// Pictures from the web host and from the player's gallery.
class ImageUtil : public QObject {
public:
    ImageUtil(HttpClient& http, Platform& platform, MainThreadDispatcher& dispatcher,
              const Configuration& configuration, Preferences& preferences, Toast& toast);

    // Never fails: on any problem it logs why and yields a null image. Only a secure address is fetched.
    Task<QImage> GetSpriteFromURLAsync(QString url);
    // A file of one of the web host's picture folders. A name that holds a path is refused.
    Task<QImage> GetSprite(Route folder, QString file);
    static bool IsSecureAddress(const QString& url);

    // Lets the player pick a picture, shows it in `preview` and keeps its file in the target's holder. The
    // targets are "profile", "ticket", "passbook", "adhar", "pan", "qr", "manual_ss" and "usdt_screenshort".
    // A cancelled pick, or a file that is no picture, changes nothing. A profile picture reaches the header
    // only once the server has taken it.
    Routine OpenGallery(QString target, Property<QImage>& preview);
    QString& HolderOf(const QString& target);

    UploadHolders uploads;
    // The welcome popup has been shown in this run.
    bool bannerloaded = false;

private:
    Task<QImage> Download(QString url);

    HttpClient& http_;
    Platform& platform_;
    MainThreadDispatcher& dispatcher_;
    const Configuration& configuration_;
    Toast& toast_;
};
