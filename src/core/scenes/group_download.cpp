/*
 * Fetches one content group and turns its progress into what a view binds to. Download asks for
 * the size first, and only a known size other than 0 starts a transfer, whose fractions pass
 * through UpdateProgress. Each update shows the bar again; hiding it is left to the caller.
 */
#include "core/scenes/group_download.h"

#include <cmath>

bool GroupDownload::IsNeeded(const QString& key) const {
    // An unknown size is an empty optional: it is not above 0, so nothing is logged, yet it
    // differs from 0 and counts as needed.
    const auto size = app.content.GetDownloadSize(key);
    if (size > 0) LogDebug(QString("Group %1 needs to be downloaded. Size: %2 bytes.").arg(key).arg(*size));
    return size != 0;
}

Task<GroupDownload::Outcome> GroupDownload::Download(QString key) {
    const auto size = app.content.GetDownloadSize(key);
    if (!size) {
        LogError("Failed to get download size.");
        co_return Outcome::Failed;
    }
    if (*size == 0) {
        LogDebug(key + " is already downloaded.");
        co_return Outcome::AlreadyThere;
    }

    LogDebug("Downloading " + key + "...");
    UpdateProgress(0);
    if (!co_await app.content.Download(key, [this](double fraction) { UpdateProgress(fraction); })) {
        LogError("Failed to download group: " + key);
        co_return Outcome::Failed;
    }
    LogDebug("Successfully downloaded group: " + key);
    co_return Outcome::Downloaded;
}

void GroupDownload::UpdateProgress(double fraction) {
    shown = true;
    progress = fraction;
    // 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
    percent = static_cast<int>(std::nearbyint(fraction * 100));  // Halves go to the even neighbour.
    label = QString("Downloading.. %1%").arg(percent());
    LogDebug(QString("Percent %:") + QString::number(percent()));
}
