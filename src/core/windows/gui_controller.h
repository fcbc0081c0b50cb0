#pragma once

#include <functional>

#include "core/windows/warning_mess_controller.h"
#include "engine/row_model.h"

struct WindowRow {
    PopUpsController* window = nullptr;
};
BOOST_DESCRIBE_STRUCT(WindowRow, (), (window))

// Hosts the windows that lie over the open scene. They go with that scene.
class GuiController : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(WindowRow, windows)

public:
    using Callback = std::function<void()>;

    GuiController(Clock& clock, AudioManager& audio) : clock_(clock), audio_(audio) {}

    // Makes a window of that class and fades it in. It is destroyed when it has closed: keep it in a
    // QPointer.
    template <std::derived_from<PopUpsController> Window>
    Window* ShowPopUp(Callback openCallBack = {}, Callback closeCallBack = {}) {
        auto* window = new Window(clock_, audio_);
        Show(window, std::move(openCallBack), std::move(closeCallBack));
        return window;
    }

    // Closes by itself after `showTime`.
    WarningMessController* ShowMessage(const QString& caption, const QString& message, Seconds showTime,
                                       Callback completeCallBack = {});

    bool HasNoPopUp() const { return windows().empty(); }
    void DropAll();

private:
    void Show(PopUpsController* window, Callback openCallBack, Callback closeCallBack);
    void Drop(int index);

    Clock& clock_;
    AudioManager& audio_;
};
