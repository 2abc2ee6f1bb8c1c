#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class AudioClip;

// Identifies the voice of one audio source (its instance id); 0 is a sound not tied to a source.
using AudioSourceId = std::uint64_t;

// How a voice sounds. The volume already includes mute (a muted source sends 0).
struct AudioParams {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    Vec3 position{0, 0, 0};
};

// The audio device as the engine sees it. The desktop build mixes real sound behind it; headless
// runs use NullAudioBackend. Calls arrive on the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the source's main voice, replacing whatever it played before.
    virtual void play(AudioSourceId source, const AudioClip& clip, const AudioParams& params) = 0;
    // Starts an extra voice that overlaps the source's others and is never looped.
    virtual void playOneShot(AudioSourceId source, const AudioClip& clip, const AudioParams& params) = 0;
    // Silences every voice of the source (main voice and one-shots).
    virtual void stop(AudioSourceId source) = 0;
    // Volume or pitch of a source changed; applies to its voices that are still sounding.
    virtual void update(AudioSourceId source, const AudioParams& params) = 0;
};

} // namespace engine
