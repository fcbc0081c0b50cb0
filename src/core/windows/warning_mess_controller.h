#pragma once

#include "core/windows/pop_ups_controller.h"

// A window that only tells something, and springs up to do it.
class WarningMessController : public PopUpsController {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, caption)
    PROPERTY(QString, message)

public:
    WarningMessController(Clock& clock, AudioManager& audio) : PopUpsController(clock, audio) {
        view = QUrl("qrc:/qt/qml/Vantorell/Ui/MessageWindow.qml");
        fader.inAnim = {.type = WindowMotion::WinAnimType::Scale, .ease = Ease::OutBack};
        playOpen = true;
    }
};
