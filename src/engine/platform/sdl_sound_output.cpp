#include "engine/platform/sdl_sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log.h"

namespace {

// The music is a decoded clip on a channel of its own: unlike a stream, that loops without a gap.
constexpr int kMusicChannel = 0;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;

bool OpenDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        LogDebug(QString("No sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return false;
    }
    Mix_ReserveChannels(kMusicChannel + 1);
    return true;
}

int ChannelCount() {
    return Mix_AllocateChannels(-1);
}

}  // namespace

SdlSoundOutput::~SdlSoundOutput() {
    if (deviceOpen_ != true) return;
    for (const auto& [file, clip] : audioClipCache_) Mix_FreeChunk(clip);
    Mix_CloseAudio();
    SDL_Quit();
}

Mix_Chunk* SdlSoundOutput::Clip(const QString& file) {
    if (!deviceOpen_.has_value()) deviceOpen_ = OpenDevice();
    if (!*deviceOpen_) return nullptr;
    if (const auto cached = audioClipCache_.find(file); cached != audioClipCache_.end())
        return cached->second;

    Mix_Chunk* clip = Mix_LoadWAV(qUtf8Printable(file));
    if (clip) {
        audioClipCache_[file] = clip;
    } else {
        LogError(QString("Error loading audio file: ") + Mix_GetError());
    }
    return clip;
}

void SdlSoundOutput::PlayMusic(const QString& file) {
    Mix_Chunk* clip = Clip(file);
    if (clip && !Mix_Playing(kMusicChannel)) Mix_PlayChannel(kMusicChannel, clip, kForever);
}

void SdlSoundOutput::StopMusic() {
    if (deviceOpen_ == true) Mix_HaltChannel(kMusicChannel);
}

void SdlSoundOutput::PlayEffect(const QString& file) {
    Mix_Chunk* clip = Clip(file);
    if (!clip) return;
    if (Mix_PlayChannel(kAnyChannel, clip, 0) < 0) {
        Mix_PlayChannel(Mix_AllocateChannels(ChannelCount() + 1) - 1, clip, 0);
    }
}

void SdlSoundOutput::StopEffects() {
    if (deviceOpen_ != true) return;
    for (int channel = kMusicChannel + 1; channel < ChannelCount(); ++channel) Mix_HaltChannel(channel);
}
