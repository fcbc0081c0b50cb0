/*
 * Offers one method per sound, so that callers need neither file names nor switch tests. The
 * fixed-name methods end in PlayEffect, which checks the sound switch and resolves the name
 * against the folder; some go through PlayAnnounced to be logged first. Music has its own path and
 * switch. Stopping and volume go straight to the output, whatever the switches say.
 */
#pragma once

#include <QDir>

#include "core/configuration.h"
#include "engine/platform/sound_output.h"
#include "engine/property.h"

// The background music and the named effects, behind the player's two switches.
class AudioManager : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, musicOn)
    PROPERTY(bool, soundOn)

public:
    AudioManager(SoundOutput& output, const Configuration& configuration, Preferences& preferences,
                 QDir folder);

    // Turning music on also starts the tune at once, and turning it off stops it.
    Q_INVOKABLE void OnMusicToggleChanged(bool on);
    // Turning sound off cuts the effects already playing; turning it on plays nothing by itself.
    Q_INVOKABLE void OnSoundToggleChanged(bool on);

    void PlayBackgroundAudio();
    void StopBackgroundAudio() { output_.StopMusic(); }
    // Passed on as given, without a range check here.
    void SetMusicVolume(double share) { output_.SetMusicVolume(share); }
    void PlayEffect(const QString& effectName);
    void StopEffect() { output_.StopEffects(); }

    Q_INVOKABLE void ButtonClick() { PlayAnnounced("button-click.wav"); }
    void PlaneTakeOff() { PlayAnnounced("plane-takeoff.wav"); }
    void PlaneCrash() { PlayAnnounced("plane-crash.wav"); }
    void PlayWinSound() { PlayEffect("win.mp3"); }
    void PlayLoseSound() { PlayEffect("lost.mp3"); }
    void PlayPlaceBetSound() { PlayEffect("place-bet.mp3"); }
    void PlayStopBetSound() { PlayEffect("stop-bet.mp3"); }
    void PlayHighlightWinSound() { PlayEffect("highlight-win.wav"); }
    void PlayTickingSound() { PlayEffect("ticking.wav"); }
    void PlayCardFlipSound() { PlayEffect("card-flip.mp3"); }
    void PlayCoinDrop() { PlayEffect("coin-drop-sound.mp3"); }
    void PlayMultipleCoinDrop() { PlayEffect("coin-distribute.mp3"); }
    void PlayDragonHightligtWin() { PlayEffect("dragon-shout.mp3"); }
    void PlayTigerHighlightWin() { PlayEffect("tiger-attack.mp3"); }
    void PlayCoinFlipSound() { PlayEffect("coin-flip.mp3"); }
    void PlayWheelSound() { PlayEffect("spin-wheel.mp3"); }
    void PlayDiceSound() { PlayEffect("dice.mp3"); }
    void PlayCarRacingSound() { PlayEffect("racing-car-sound-effect.mp3"); }
    // A tune as much as an effect, so it needs both switches.
    void PlaySlotReelSpin();

private:
    // Logs the name before the switch is tested, so the log shows the request even when sound is
    // off.
    void PlayAnnounced(const QString& effectName);

    // Held by reference, so the output and the preferences must outlive this object.
    SoundOutput& output_;
    Preferences& preferences_;
    QDir folder_;
};
