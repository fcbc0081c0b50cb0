/*
 * Plays music and effects through the sound output, gated by two switches that live in the
 * preferences. The constructor fills in missing switches and copies both into musicOn and soundOn;
 * the preferences' changed signal repeats that copy. A toggle writes the preference, and the play
 * methods read the copies.
 */
#include "core/audio_manager.h"

#include "core/common_util.h"

AudioManager::AudioManager(SoundOutput& output, const Configuration& configuration, Preferences& preferences,
                           QDir folder)
    : output_(output), preferences_(preferences), folder_(folder) {
    // Off is stored as the empty text, so Has, not an empty value, tells a switch never set from
    // one turned off.
    const auto onIfMissing = [&](const char* key) {
        return std::pair<QString, QString>(key, preferences.Has(key) ? preferences.Get(key) : "on");
    };
    preferences.Set({onIfMissing("music"), onIfMissing("sound")});

    const auto readSwitches = [this, &configuration] {
        musicOn = configuration.GetMusic() == "on";
        soundOn = configuration.GetSound() == "on";
    };
    readSwitches();
    connect(&preferences, &Preferences::changed, this, readSwitches);
}

void AudioManager::OnMusicToggleChanged(bool on) {
    LogDebug(QString("Music: %1").arg(on));
    // Stored before playing, since PlayBackgroundAudio tests musicOn, which readSwitches takes
    // from the stored value.
    preferences_.Set("music", on ? "on" : "");
    on ? PlayBackgroundAudio() : StopBackgroundAudio();
}

void AudioManager::OnSoundToggleChanged(bool on) {
    LogDebug(QString("Sound: %1").arg(on));
    preferences_.Set("sound", on ? "on" : "");
    if (!on) StopEffect();
}

void AudioManager::PlayBackgroundAudio() {
    if (musicOn()) output_.PlayMusic(folder_.filePath("background.mp3"));
}

void AudioManager::PlayEffect(const QString& effectName) {
    // PlaySlotReelSpin ends here too, so it needs both switches.
    if (!soundOn()) return CommonUtil::CheckLog("Sound is off");
    output_.PlayEffect(folder_.filePath(effectName));
}

void AudioManager::PlaySlotReelSpin() {
    if (musicOn()) PlayEffect("spin-sound-slot.wav");
}

void AudioManager::PlayAnnounced(const QString& effectName) {
    CommonUtil::CheckLog("Button::" + effectName);
    PlayEffect(effectName);
}
