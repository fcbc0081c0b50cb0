#pragma once

#include "core/controller.h"
#include "core/windows/popups.h"

// One of the lobby's popups. It lives as long as the lobby, whether it is open or not.
class LobbyPanel : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(PopUpUtil, popup, app.clock)

public:
    using Controller::Controller;

    Q_INVOKABLE void Open() {
        app.audio.ButtonClick();
        popup.ButtonClick();
        OnShown();
    }

protected:
    virtual void OnShown() {}

    // Posts the session's two fields, followed by `more`.
    template <Record Reply>
    Task<Reply> Ask(Route route, const Fields& more = {}) const {
        return app.api.Post<Reply>(route, app.configuration.SessionFields(more));
    }

    // Posts a form. If the server accepts it, the popup closes and the server's message shows.
    Task<bool> Submit(Route route, Fields form) {
        const auto reply = co_await app.api.Post<messageprint>(route, std::move(form));
        if (reply.code != reply_code::kOk) co_return false;
        popup.ButtonCancel();
        ShowToast(reply.message);
        co_return true;
    }
};
