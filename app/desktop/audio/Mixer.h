#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <mutex>
#include <vector>

namespace app::audio {

// Mono samples at a sample rate, shared by every voice that plays them.
struct SampleBuffer {
    std::vector<float> samples;
    int rate = 44100;
};

// Mixes the voices of the game's audio sources into stereo output. Each source has at most one
// main voice (replaced by the next play) and any number of one-shots. Pitch resamples the clip
// (0 holds it, negative plays it backwards), volume scales it. The main thread changes voices and
// the device's thread mixes; both go through one lock.
class Mixer {
public:
    explicit Mixer(int outputRate) : outputRate_(outputRate) {}

    void play(engine::AudioSourceId source, std::shared_ptr<const SampleBuffer> clip, const engine::AudioParams& params,
              bool oneShot);
    void stop(engine::AudioSourceId source);
    void update(engine::AudioSourceId source, const engine::AudioParams& params);

    // Fills `frames` interleaved stereo frames; finished voices are dropped.
    void mix(float* stereo, int frames);

    std::size_t voiceCount() const;
    int outputRate() const { return outputRate_; }

private:
    struct Voice {
        engine::AudioSourceId source;
        std::shared_ptr<const SampleBuffer> clip;
        double position; // in clip samples
        float volume;
        float pitch;
        bool loop;
        bool oneShot;
    };

    // The voice's next output sample; false when that was the last of a non-looping voice.
    bool sample(Voice& v, float& out) const;

    int outputRate_;
    mutable std::mutex lock_;
    std::vector<Voice> voices_;
};

} // namespace app::audio
