/*
 * Keeps the list of open windows and ends each one's life. Show takes ownership, connects the
 * callbacks, lists the window and then starts its fade. A window that closes is dropped through
 * its CloseEvent, while DropAll removes them all without waiting for one.
 */
#include "core/windows/gui_controller.h"

void GuiController::Show(PopUpsController* window, Callback openCallBack, Callback closeCallBack) {
    window->setParent(this);
    if (openCallBack) connect(window, &PopUpsController::OpenEvent, this, std::move(openCallBack));
    connect(window, &PopUpsController::CloseEvent, this, [this, window, closed = std::move(closeCallBack)] {
        // Looked up at this moment, because the index shifts when other windows close. The
        // callback comes after the drop, so it finds the list without this window.
        Drop(int(std::ranges::find(windows(), window, &WindowRow::window) - windows().begin()));
        if (closed) closed();
    });
    windows.Append({window});
    window->ShowWindow(window->playOpen);
}

WarningMessController* GuiController::ShowMessage(const QString& caption, const QString& message,
                                                  Seconds showTime, Callback completeCallBack) {
    auto* window = ShowPopUp<WarningMessController>({}, std::move(completeCallBack));
    window->caption = caption;
    window->message = message;
    // The countdown starts right away, and the caller's callback runs as the close callback.
    window->CloseWindow(showTime);
    return window;
}

void GuiController::DropAll() {
    while (windows.Has(0)) Drop(0);
}

// This can run inside the window's own CloseEvent, so the window must outlive the call.
// Disconnecting first keeps it from calling back while it is taken down.
void GuiController::Drop(int index) {
    PopUpsController* window = windows[index].window;
    window->disconnect(this);
    window->StopAllRoutines();
    windows.Remove(index);
    // After its view, which is also deleted later.
    window->deleteLater();
}
