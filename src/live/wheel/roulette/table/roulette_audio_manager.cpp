/*
 * Keeps the last volume set in a file-level variable that outlives each manager, so the next one
 * starts from it; ChangeVolume clamps to 0 to 1, and the destructor sets the shared audio back to
 * 1.
 */
#include "live/wheel/roulette/table/roulette_audio_manager.h"

#include <algorithm>

namespace {

double tableMusicVolume = 1;

}  // namespace

RouletteAudioManager::RouletteAudioManager(AudioManager& audio) : audio_(audio) {
    musicVolume = tableMusicVolume;
    volumeSlider = audio_.musicOn();
    audio_.SetMusicVolume(musicVolume());
}

RouletteAudioManager::~RouletteAudioManager() {
    audio_.SetMusicVolume(1);
}

void RouletteAudioManager::ChangeVolume(double share) {
    tableMusicVolume = std::clamp(share, 0.0, 1.0);
    musicVolume = tableMusicVolume;
    audio_.SetMusicVolume(musicVolume());
}

void RouletteAudioManager::OnMusicToggleChanged(bool on) {
    audio_.OnMusicToggleChanged(on);
    volumeSlider = on;
}
