#pragma once

#include <map>
#include <optional>

#include "engine/platform/sound_output.h"

struct Mix_Chunk;

class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput() = default;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput() override;

    void PlayMusic(const QString& file) override;
    void StopMusic() override;
    void PlayEffect(const QString& file) override;
    void StopEffects() override;

private:
    // Opens the device on first use; null if there is no sound to be had.
    Mix_Chunk* Clip(const QString& file);

    std::optional<bool> deviceOpen_;
    std::map<QString, Mix_Chunk*> audioClipCache_;
};
