#pragma once

#include "core/controller.h"

namespace Quillon {

// The kit's sounds. They go through the app's audio, and so obey the player's switches.
class SoundMaster : public Controller {
public:
    using Controller::Controller;

    // Repeats a clip of that length until StopAllClip.
    void PlayClip(const QString& clip, Seconds length) { Start(Loop(clip, length)); }
    void StopAllClip() { StopAllRoutines(); }
    // Stands for the sounds of a loss, a win and won free spins too.
    void SoundPlayClick() { app.audio.ButtonClick(); }
    void PlayCurrentMusic() { app.audio.PlayBackgroundAudio(); }

private:
    Routine Loop(QString clip, Seconds length) {
        for (;;) {
            if (app.audio.soundOn()) app.audio.PlayEffect(clip);
            co_await Wait(length);
        }
    }
};

}  // namespace Quillon
