#pragma once

#include "app/desktop/audio/Mixer.h"
#include "engine/audio/AudioBackend.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <string>

namespace app::audio {

// The audio device: sources' voices mixed in SDL's audio callback. Clips without samples sound
// their synthesiser recipe (the clip's `synth`, else its name), made once and shared.
class SdlAudioBackend final : public engine::AudioBackend {
public:
    // Null (with the reason logged) when no audio device can be opened; the game then runs silent.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

    void play(engine::AudioSourceId source, const engine::AudioClip& clip, const engine::AudioParams& params) override;
    void playOneShot(engine::AudioSourceId source, const engine::AudioClip& clip, const engine::AudioParams& params) override;
    void stop(engine::AudioSourceId source) override;
    void update(engine::AudioSourceId source, const engine::AudioParams& params) override;

    const Mixer& mixer() const { return *mixer_; }

private:
    SdlAudioBackend() = default;
    static void callback(void* self, Uint8* stream, int bytes);
    std::shared_ptr<const SampleBuffer> samplesOf(const engine::AudioClip& clip);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, std::shared_ptr<const SampleBuffer>, std::less<>> synthesised_; // null: unknown recipe
};

} // namespace app::audio
