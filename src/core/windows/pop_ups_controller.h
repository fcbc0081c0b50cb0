#pragma once

#include <QUrl>

#include "core/audio_manager.h"
#include "core/windows/gui_fader.h"

// A window of the GuiController. It opens once and closes once, and its controls work only in between.
class PopUpsController : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QUrl, view)  // QML whose root has `required property ... controller`.
    PIECE(GuiFader_v2, fader, GetClock())
    PROPERTY(bool, controlsActive)
    PROPERTY(bool, isVisible)

public:
    PopUpsController(Clock& clock, AudioManager& audio) : Actor(clock), audio_(audio) {}

    void ShowWindow(bool playSound);
    void CloseWindow(bool playSound);
    void CloseWindow(Seconds delay) {
        After(delay, [this] { CloseWindow(playClose); });
    }

    bool playOpen = false;
    bool playClose = false;

Q_SIGNALS:
    void OpenEvent();
    void CloseEvent();

private:
    enum class Phase { New, Opened, Closed };

    Routine FadeIn();
    Routine FadeOut();

    AudioManager& audio_;
    Phase phase_ = Phase::New;
};
