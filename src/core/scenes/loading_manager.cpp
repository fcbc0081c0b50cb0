/*
 * Takes the app from its entry screen to the login or the lobby. CheckAndDownload starts the flow
 * afresh, which either downloads the shared group or, when that is present, just fills the slider.
 * Both ways end in the same choice of scene, except that a failed download stops the flow with
 * stalled set.
 */
#include "core/scenes/loading_manager.h"

namespace {

// If the app has run for 0.5 s when the fill begins, the fill takes the remaining 1.5 s.
constexpr Seconds kShortFill = 2s;
constexpr Seconds kLastStretch = 200ms;

}  // namespace

void LoadingManager::CheckAndDownload() {
    stalled = false;
    flow_.Restart(ManageSceneLoading());
}

Routine LoadingManager::ManageSceneLoading() {
    const QString group = scene::kLoginHomeGroup;
    if (download.IsNeeded(group)) {
        const auto outcome = co_await download.Download(group);
        LogDebug("Asset is NOT in Cache !");
        stalled = outcome == GroupDownload::Outcome::Failed;
        // The flow ends here for good; a new call of CheckAndDownload clears the flag and tries
        // again.
        if (stalled()) co_return;
        const double from = download.progress();
        co_await Tween(kLastStretch, Ease::Linear,
                       [&](double t) { download.UpdateProgress(std::lerp(from, 1.0, t)); });
    } else {
        LogDebug("Group " + group + " is already cached, loading directly.");
        // Measured from the start of the app, so that a slow start is not made slower.
        co_await Tween(slider, 1, kShortFill - Now(), Ease::Linear);
    }

    const QString next = app.configuration.GetId().isEmpty() ? scene::kLoginRegister : scene::kHomePage;
    LogDebug("Loading scene: " + next);
    app.loader.LoadScene(next);
}
