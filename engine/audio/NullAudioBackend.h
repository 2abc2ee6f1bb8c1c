#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays nothing and records every request, so tests can check what would have sounded. A long
// headless run makes one that records nothing, or the record would grow with every frame.
class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(bool record = true) : record_(record) {}

    enum class Kind { Play, OneShot, Stop, Update };
    struct Call {
        Kind kind;
        AudioSourceId source;
        std::string clip; // clip name; empty for Stop
        AudioParams params;
    };

    void play(AudioSourceId source, const AudioClip& clip, const AudioParams& params) override;
    void playOneShot(AudioSourceId source, const AudioClip& clip, const AudioParams& params) override;
    void stop(AudioSourceId source) override;
    void update(AudioSourceId source, const AudioParams& params) override;

    // Calls of this kind, optionally only those of one clip.
    std::size_t count(Kind kind, std::string_view clip = {}) const;
    void clear() { calls.clear(); }

    std::vector<Call> calls;

private:
    void note(Call call);
    bool record_;
};

} // namespace engine
