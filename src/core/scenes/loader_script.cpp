/*
 * Decides what a tap on a game's tile does: a group with bytes left is downloaded, a complete one
 * has its scene opened. The end of a download only hides the bar and shows a toast.
 */
#include "core/scenes/loader_script.h"

namespace {

// "pool" becomes "Join_Table(Pool)"; a key that is not in the table is taken as the scene's own
// name.
QString SceneOf(const QString& key) {
    static const QHash<QString, QString> shortNames{
        {"point", "PointTable"},
        {"pool", "Join_Table(Pool)"},
        {"deal", "Join_Table(Deal)"},
        {"teenpatti", "TeenPatti_Tables"},
    };
    return shortNames.value(key, key);
}

}  // namespace

void LoaderScript::CheckAndDownload(const QString& scenename) {
    // A tap during a download is dropped, even one for another group, since both would share one
    // progress display.
    if (downloading_.Running()) return;
    if (download.IsNeeded(scenename)) return downloading_.Start(DownloadScene(scenename));

    LogDebug("Group " + scenename + " is already downloaded.");
    app.scenes.LoadDynamicScene(SceneOf(scenename));
}

Routine LoaderScript::DownloadScene(QString key) {
    const bool failed = co_await download.Download(key) == GroupDownload::Outcome::Failed;
    download.shown = false;
    ShowToast(failed ? "Download failed. Please try again." : "Download Successfully...");
}
