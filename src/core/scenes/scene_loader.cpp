/*
 * Changes the scene while a popup shows a bar that is partly made up. Once the popup is up, two
 * routines run side by side: Open prepares and activates the scene and reports real progress, and
 * SimulateProgress moves the bar, using that progress only to set its pace. The load ends when
 * both are done and a short wait has passed. The popup can vanish at any wait, because closing the
 * old scene clears the pointer to it.
 */
#include "core/scenes/scene_loader.h"

#include <algorithm>

#include "engine/log.h"

namespace {

constexpr Seconds kFirstEstimate = 250ms;
constexpr Seconds kShortestEstimate = 200ms;
constexpr Seconds kLongestEstimate = 5s;
constexpr double kEstimateChange = 1.1;
constexpr int kSteps = 25;
constexpr Seconds kAfterTheBar = 1s;

// The rest is the time to compile the scene, so the bar never ends on the download alone.
constexpr double kDownloadShare = 0.85;

}  // namespace

void SceneLoader::LoadDynamicScene(const QString& sceneName) {
    LogDebug("Scene name " + sceneName);
    load_.Restart(AsyncDynamicLoadBeatyName(sceneName));
}

Routine SceneLoader::AsyncDynamicLoadBeatyName(QString sceneName) {
    // A load that replaces another takes over the popup that is already up.
    if (!loadGroup_) loadGroup_ = gui_.ShowPopUp<LoadingWindow>();
    co_await WaitUntil([this] { return !loadGroup_ || loadGroup_->isVisible(); });

    const Seconds start = Now();
    double realProgress = 0;
    bool arrived = false;
    // Both routines hold references to these locals, which stay alive because this routine waits
    // for the two to finish.
    co_await All(Open(sceneName, realProgress, arrived), SimulateProgress(realProgress));
    const Seconds loadTime = Now() - start;
    co_await Wait(kAfterTheBar);

    LogDebug(QString("------------->SceneActivation -  Load time: %1").arg(loadTime.count()));
    // After a failure the old scene is still open, and so is its popup, which is why it has to be
    // closed below.
    if (!arrived) LogError("Failed to load scene: " + sceneName);
    // The popup normally went with the old scene.
    if (const auto window = std::exchange(loadGroup_, {})) window->CloseWindow(window->playClose);
}

Routine SceneLoader::Open(QString sceneName, double& progress, bool& arrived) {
    const auto scene =
        co_await Try(stage_.Prepare(sceneName, [&](double part) { progress = part * kDownloadShare; }));
    // Set on failure too, as the bar's loop would otherwise never end.
    progress = 1;
    // As soon as it is ready, whatever the bar shows.
    if (scene) stage_.Activate(*scene);
    arrived = scene.has_value();
}

Routine SceneLoader::SimulateProgress(const double& realProgress) {
    const Seconds start = Now();
    Seconds estimate = kFirstEstimate;
    // The download alone brings at most 0.85, so the loop cannot end before Open has set 1. Steps
    // after the 25th leave the bar full.
    for (int step = 1; step <= kSteps || realProgress < 0.9; ++step) {
        if (loadGroup_) loadGroup_->slider.SetFillAmount(std::min(double(step) / kSteps, 1.0));
        // Once half the estimate has passed, each step corrects it by a tenth: 250 ms becomes 275
        // ms while progress is below 0.5, and shrinks again above that. With the limits of 200 ms
        // and 5 s, a step lasts between 8 and 200 ms.
        if (Now() - start >= estimate / 2) {
            if (realProgress < 0.5) estimate = std::min(estimate * kEstimateChange, kLongestEstimate);
            if (realProgress > 0.5) estimate = std::max(estimate / kEstimateChange, kShortestEstimate);
        }
        co_await Wait(estimate / kSteps);
    }
}
