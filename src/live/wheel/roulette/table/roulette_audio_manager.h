#pragma once

#include "core/audio_manager.h"

// The 3D table's music volume, which the player sets while the table is shown. It lasts for the run of the
// app, and the rest of the app plays at full volume.
class RouletteAudioManager : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(double, musicVolume)
    PROPERTY(bool, volumeSlider)  // Shown while the music is on.

public:
    explicit RouletteAudioManager(AudioManager& audio);
    RouletteAudioManager(const RouletteAudioManager&) = delete;
    RouletteAudioManager& operator=(const RouletteAudioManager&) = delete;
    ~RouletteAudioManager() override;

    Q_INVOKABLE void ChangeVolume(double share);
    Q_INVOKABLE void OnMusicToggleChanged(bool on);

private:
    AudioManager& audio_;
};
