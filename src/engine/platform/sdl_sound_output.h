/*
 * Declares the SDL sound output, keeping SDL's own headers out of the files that include it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/platform/sound_output.h"

struct Mix_Chunk;

class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput();
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput() override;

    void PlayMusic(const QString& file) override;
    void StopMusic() override;
    void SetMusicVolume(double share) override;
    void PlayEffect(const QString& file) override;
    void StopEffects() override;

private:
    struct Music;

    // Opens it on first use.
    bool HasDevice();
    Mix_Chunk* Clip(const QString& file);

    // Empty until the first use, then the lasting outcome of opening.
    std::optional<bool> deviceOpen_;
    std::unique_ptr<Music> music_;
    // Owns its clips, which the destructor frees.
    std::map<QString, Mix_Chunk*> audioClipCache_;
};
