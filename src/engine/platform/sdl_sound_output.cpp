/*
 * Plays music and effects through SDL_mixer. The device opens at the first call that needs it, and
 * HasDevice remembers the outcome, failure included, for the calls that follow. Music is one
 * stream that exists from PlayMusic to StopMusic, while effects are decoded whole and cached by
 * path until the destructor. Everything loaded must be freed before the mixer closes, which fixes
 * the order there.
 */
#include "engine/platform/sdl_sound_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef VANTORELL_ALSA
#include <alsa/error.h>
#endif

#include "engine/log.h"

namespace {

constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;

#ifdef VANTORELL_ALSA
// The sound library's own shape for it.
// NOLINTNEXTLINE(cert-dcl50-cpp)
void ToDebugLog(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* format, ...) {
    // Longer messages are cut to 511 characters and the terminator.
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    va_end(arguments);
    LogDebug(QString("Sound library: ") + text.data());
}

// SDL tries one driver after another, and on a machine with no sound card the system's sound library tells
// the terminal why at each try. What it says while the device opens goes to the debug log, beside the
// outcome.
class QuietSoundLibrary {
public:
    QuietSoundLibrary() { snd_lib_error_set_handler(&ToDebugLog); }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
    // Null puts the library's default handler back.
    ~QuietSoundLibrary() { snd_lib_error_set_handler(nullptr); }
};
#else
struct QuietSoundLibrary {};
#endif

bool OpenDevice() {
    const QuietSoundLibrary quiet;
    // Keeps SDL from catching SIGINT and SIGTERM. It must be set before SDL starts, which opening
    // the audio does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        LogDebug(QString("No sound device: ") + Mix_GetError());
        // The driver is chosen when the subsystem starts, so it has to stop before the variable
        // can take effect. The dummy driver then accepts sounds without playing them, and callers
        // need no special case.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return false;
    }
    return true;
}

void LogLoadError() {
    LogError(QString("Error loading audio file: ") + Mix_GetError());
}

int ChannelCount() {
    return Mix_AllocateChannels(-1);
}

}  // namespace

// Streamed: decoded in one piece it would take megabytes, and hold up the start.
struct SdlSoundOutput::Music {
    // Freeing the stream also halts it, so dropping this object is all that stopping takes.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

SdlSoundOutput::SdlSoundOutput() = default;

SdlSoundOutput::~SdlSoundOutput() {
    // An empty or false value means there is nothing to free or close.
    if (deviceOpen_ != true) return;
    music_.reset();
    for (const auto& [file, clip] : audioClipCache_) Mix_FreeChunk(clip);
    Mix_CloseAudio();
    SDL_Quit();
}

bool SdlSoundOutput::HasDevice() {
    if (!deviceOpen_.has_value()) deviceOpen_ = OpenDevice();
    return *deviceOpen_;
}

Mix_Chunk* SdlSoundOutput::Clip(const QString& file) {
    if (const auto cached = audioClipCache_.find(file); cached != audioClipCache_.end())
        return cached->second;
    Mix_Chunk* clip = Mix_LoadWAV(qUtf8Printable(file));
    // A failed load is not stored, so the next play tries the file again.
    if (clip) audioClipCache_[file] = clip;
    return clip;
}

void SdlSoundOutput::PlayMusic(const QString& file) {
    if (music_ || !HasDevice()) return;
    Mix_Music* stream = Mix_LoadMUS(qUtf8Printable(file));
    if (!stream) return LogLoadError();
    music_ = std::make_unique<Music>(Music{{stream, Mix_FreeMusic}});
    Mix_PlayMusic(stream, kForever);
}

void SdlSoundOutput::StopMusic() {
    music_.reset();
}

void SdlSoundOutput::SetMusicVolume(double share) {
    // Rounded to the mixer's scale of 0 to 128: a share of 0.3 gives 38.4 and so 38. Shares
    // outside 0 to 1 are clamped first.
    if (HasDevice())
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SdlSoundOutput::PlayEffect(const QString& file) {
    if (!HasDevice()) return;
    Mix_Chunk* clip = Clip(file);
    if (!clip) return LogLoadError();
    // A negative result can mean that every channel is busy, so one more is added. Channels count
    // from 0: growing from 8 to 9 makes the new one number 8.
    if (Mix_PlayChannel(kAnyChannel, clip, 0) < 0)
        Mix_PlayChannel(Mix_AllocateChannels(ChannelCount() + 1) - 1, clip, 0);
}

void SdlSoundOutput::StopEffects() {
    // Compared with true so that stopping does not open a device that was never used.
    if (deviceOpen_ == true) Mix_HaltChannel(kAnyChannel);
}
