#include "core/scenes/scene_loader.h"

#include <algorithm>

#include "engine/log.h"

namespace {

constexpr Seconds kFirstEstimate = 250ms;
constexpr Seconds kShortestEstimate = 200ms;
constexpr Seconds kLongestEstimate = 5s;
constexpr double kEstimateChange = 1.1;
constexpr int kSteps = 25;

// The rest is the time to compile the scene, so the bar never ends on the download alone.
constexpr double kDownloadShare = 0.85;

}  // namespace

void SceneLoader::LoadDynamicScene(const QString& sceneName) {
    LogDebug("Scene name " + sceneName);
    load_.Restart(AsyncDynamicLoadBeatyName(sceneName));
}

Routine SceneLoader::AsyncDynamicLoadBeatyName(QString sceneName) {
    if (!loadGroup_) loadGroup_ = gui_.ShowPopUp<LoadingWindow>();
    co_await WaitUntil([this] { return !loadGroup_ || loadGroup_->isVisible(); });

    const Seconds start = Now();
    double realProgress = 0;
    std::optional<Stage::PreparedScene> scene;
    co_await All(Prepare(sceneName, realProgress, scene), SimulateProgress(realProgress));

    if (scene) {
        LogDebug(QString("------------->SceneActivation -  Load time: %1").arg((Now() - start).count()));
        stage_.Activate(*scene);  // The popup goes with the old scene.
    } else {
        LogError("Failed to load scene: " + sceneName);
        if (const auto window = std::exchange(loadGroup_, {})) window->CloseWindow(window->playClose);
    }
}

Routine SceneLoader::Prepare(QString sceneName, double& progress,
                             std::optional<Stage::PreparedScene>& scene) {
    scene = co_await Try(stage_.Prepare(sceneName, [&](double part) { progress = part * kDownloadShare; }));
    progress = 1;
}

Routine SceneLoader::SimulateProgress(const double& realProgress) {
    const Seconds start = Now();
    Seconds estimate = kFirstEstimate;
    for (int step = 1; step <= kSteps || realProgress < 0.9; ++step) {
        if (loadGroup_) loadGroup_->slider.SetFillAmount(std::min(double(step) / kSteps, 1.0));
        if (Now() - start >= estimate / 2) {
            if (realProgress < 0.5) estimate = std::min(estimate * kEstimateChange, kLongestEstimate);
            if (realProgress > 0.5) estimate = std::max(estimate / kEstimateChange, kShortestEstimate);
        }
        co_await Wait(estimate / kSteps);
    }
}
