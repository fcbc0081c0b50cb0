#pragma once

#include <QPointer>

#include "core/scenes/scene_names.h"
#include "core/windows/gui_controller.h"
#include "core/windows/p_slider.h"
#include "engine/stage.h"

class LoadingWindow : public PopUpsController {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(PSlider, slider)

public:
    LoadingWindow(Clock& clock, AudioManager& audio) : PopUpsController(clock, audio) {
        view = QUrl("qrc:/qt/qml/Vantorell/Ui/LoadingPopup.qml");
    }
};

// Changes scene behind the loading popup, whose bar runs on an estimate because a load reports little.
class SceneLoader : public Actor {
public:
    SceneLoader(Clock& clock, Stage& stage, GuiController& gui) : Actor(clock), stage_(stage), gui_(gui) {
        connect(&stage, &Stage::sceneClosed, this, [this] { loadGroup_.clear(); });
    }

    // Returns at once. The new scene opens as soon as it is ready, while the bar runs on; a second after the
    // bar has ended the load is over. A newer load takes over from one that has not arrived yet; a failed one
    // is logged and leaves the open scene as it was.
    void LoadDynamicScene(const QString& sceneName);

private:
    Routine AsyncDynamicLoadBeatyName(QString sceneName);
    Routine Open(QString sceneName, double& progress, bool& arrived);
    Routine SimulateProgress(const double& realProgress);

    Stage& stage_;
    GuiController& gui_;
    QPointer<LoadingWindow> loadGroup_;
    RoutineGroup load_;
};
