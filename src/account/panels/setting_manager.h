#pragma once

#include "account/panels/lobby_panel.h"

// The lobby's settings. The two switches themselves are the AudioManager's.
class SettingManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER

public:
    using LobbyPanel::LobbyPanel;

    Q_INVOKABLE void OnClickPrivacyAndPolicy() { app.common.OpenPrivacyPolicy(); }
    Q_INVOKABLE void OpenTermsCondition() { app.common.OpenTandC(); }
    Q_INVOKABLE void OpenIconLicence() {
        app.platform.OpenUrl("https://creativecommons.org/licenses/by/3.0/");
    }

private:
    void OnShown() override {
        // A logout has deleted both keys.
        for (const char* key : {"music", "sound"}) {
            if (!app.preferences.Has(key)) app.preferences.Set(key, "on");
        }
        LogDebug("Music Prefs == " + app.configuration.GetMusic() +
                 "   || Sound Prefs == " + app.configuration.GetSound());
        app.audio.OnMusicToggleChanged(app.audio.musicOn());
    }
};
