#pragma once

#include <QString>

// Plays sound files: one looping piece of music and any number of effects at once. A file that cannot be
// loaded is logged, and tried again at its next play.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Does nothing while music plays.
    virtual void PlayMusic(const QString& file) = 0;
    virtual void StopMusic() = 0;
    // From 0, silent, to 1, as recorded. It holds for the music that plays and for any later.
    virtual void SetMusicVolume(double share) = 0;
    virtual void PlayEffect(const QString& file) = 0;
    virtual void StopEffects() = 0;
};
