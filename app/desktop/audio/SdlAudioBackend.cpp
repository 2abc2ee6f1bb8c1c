/*
 * Connects the engine's play calls to a mixer that SDL's audio callback drains. Opening follows a
 * fixed order: a paused device, a mixer at the rate the device really got, then playback. Each
 * play turns its clip into a shared sample buffer, from its own samples or from a recipe cached by
 * name, and passes that to the mixer. The recipe cache has no lock; the callback never touches it.
 */
#include "app/desktop/audio/SdlAudioBackend.h"

#include "app/desktop/audio/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace app::audio {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::warn("no sound: {}", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    // SDL keeps this raw pointer. It stays valid when the unique_ptr is returned, since the object
    // itself does not move.
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // The device's own rate is fine: the mixer resamples every clip anyway. The device opens
    // paused, so the callback runs only once the mixer exists.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backend->device_ == 0) {
        engine::log::warn("no sound: {}", SDL_GetError());
        return nullptr;
    }
    backend->mixer_ = std::make_unique<Mixer>(have.freq);
    SDL_PauseAudioDevice(backend->device_, 0);
    engine::log::info("sound on {} at {} Hz", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", have.freq);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device here ends the callbacks before the members, the mixer among them, are
    // destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::callback(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, so 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    auto* backend = static_cast<SdlAudioBackend*>(self);
    if (!backend || !backend->mixer_) {
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    backend->mixer_->mix(out, frames);
}

std::shared_ptr<const SampleBuffer> SdlAudioBackend::samplesOf(const engine::AudioClip& clip) {
    // A clip's own samples are copied into a new buffer at each play; only recipes are cached.
    if (!clip.samples.empty())
        return std::make_shared<SampleBuffer>(SampleBuffer{clip.samples, clip.frequency > 0 ? clip.frequency : 44100});
    const std::string& recipe = clip.synth.empty() ? clip.name : clip.synth;
    auto it = synthesised_.find(recipe);
    if (it == synthesised_.end()) {
        std::shared_ptr<const SampleBuffer> made;
        if (std::vector<float> samples = synthesize(recipe); !samples.empty())
            made = std::make_shared<SampleBuffer>(SampleBuffer{std::move(samples), kSynthRate});
        else
            engine::log::warn("sound '{}' has no samples and no synthesiser recipe '{}'; it stays silent", clip.name, recipe);
        // A null result is stored too, so an unknown recipe is tried and warned about once.
        it = synthesised_.emplace(recipe, std::move(made)).first;
    }
    return it->second;
}

void SdlAudioBackend::play(engine::AudioSourceId source, const engine::AudioClip& clip, const engine::AudioParams& params) {
    mixer_->play(source, samplesOf(clip), params, false);
}

void SdlAudioBackend::playOneShot(engine::AudioSourceId source, const engine::AudioClip& clip,
                                  const engine::AudioParams& params) {
    mixer_->play(source, samplesOf(clip), params, true);
}

void SdlAudioBackend::stop(engine::AudioSourceId source) { mixer_->stop(source); }

void SdlAudioBackend::update(engine::AudioSourceId source, const engine::AudioParams& params) { mixer_->update(source, params); }

} // namespace app::audio
