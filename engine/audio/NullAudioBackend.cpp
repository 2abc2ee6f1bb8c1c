/*
 * Turns each playback request into an entry in `calls`, in the order received, unless recording is
 * off.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

void NullAudioBackend::note(Call call) {
    if (record_) calls.push_back(std::move(call));
}

void NullAudioBackend::play(AudioSourceId source, const AudioClip& clip, const AudioParams& params) {
    // The clip's name is copied, so the entry stays readable after the clip is gone.
    note({Kind::Play, source, clip.name, params});
}

void NullAudioBackend::playOneShot(AudioSourceId source, const AudioClip& clip, const AudioParams& params) {
    note({Kind::OneShot, source, clip.name, params});
}

void NullAudioBackend::stop(AudioSourceId source) { note({Kind::Stop, source, {}, {}}); }

void NullAudioBackend::update(AudioSourceId source, const AudioParams& params) { note({Kind::Update, source, {}, params}); }

std::size_t NullAudioBackend::count(Kind kind, std::string_view clip) const {
    // An empty name matches every call of the kind. A given name never matches Stop or Update,
    // whose entries carry none.
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const Call& c) { return c.kind == kind && (clip.empty() || c.clip == clip); }));
}

} // namespace engine
