/*
 * Mixes mono clips into an interleaved stereo buffer. Control calls add, change or remove voices,
 * and mix() advances each voice frame by frame, sums it into both channels and drops it once it
 * ends. The voice list is shared between these calls, so each takes the lock before touching it;
 * sample() relies on mix() already holding it.
 */
#include "app/desktop/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace app::audio {

void Mixer::play(engine::AudioSourceId source, std::shared_ptr<const SampleBuffer> clip, const engine::AudioParams& params,
                 bool oneShot) {
    // Empty clips never become voices, so sample() can index the data and take a remainder by its
    // length.
    if (!clip || clip->samples.empty()) return;
    std::lock_guard guard(lock_);
    // A source has at most one voice that is not a one-shot, so a new one replaces it; one-shots
    // overlap freely.
    if (!oneShot) std::erase_if(voices_, [&](const Voice& v) { return v.source == source && !v.oneShot; });
    // A clip played backwards starts at its end.
    const double start = params.pitch < 0 ? static_cast<double>(clip->samples.size() - 1) : 0.0;
    voices_.push_back({source, std::move(clip), start, params.volume, params.pitch, params.loop && !oneShot, oneShot});
}

void Mixer::stop(engine::AudioSourceId source) {
    std::lock_guard guard(lock_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

void Mixer::update(engine::AudioSourceId source, const engine::AudioParams& params) {
    std::lock_guard guard(lock_);
    for (Voice& v : voices_)
        if (v.source == source) {
            v.volume = params.volume;
            v.pitch = params.pitch;
            if (!v.oneShot) v.loop = params.loop;
        }
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard guard(lock_);
    return voices_.size();
}

bool Mixer::sample(Voice& v, float& out) const {
    const std::vector<float>& s = v.clip->samples;
    const auto n = static_cast<double>(s.size());
    if (v.loop && (v.position < 0 || v.position >= n)) {
        // A remainder handles steps longer than the clip, and keeps the sign: with 100 samples,
        // 100.25 becomes 0.25, while -0.5 stays -0.5 and becomes 99.5 below.
        v.position = std::fmod(v.position, n);
        if (v.position < 0) v.position += n;
    }
    // Linear interpolation between neighbouring samples; a loop wraps to its start.
    const auto i = static_cast<std::size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(i));
    const std::size_t j = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
    out = (s[i] + (s[j] - s[i]) * frac) * v.volume;
    // The step converts between rates: a 22050 Hz clip at pitch 1 and an output rate of 44100
    // moves 0.5 samples per frame, and a negative pitch moves backwards.
    v.position += static_cast<double>(v.pitch) * v.clip->rate / outputRate_;
    return v.loop || (v.position >= 0 && v.position < n);
}

void Mixer::mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    std::lock_guard guard(lock_);
    for (Voice& v : voices_) {
        for (int f = 0; f < frames; ++f) {
            float s = 0;
            const bool more = sample(v, s);
            stereo[2 * f] += s;
            stereo[2 * f + 1] += s;
            if (!more) {
                // An empty clip marks the voice as ended; erasing it here would disturb the loop
                // over the list.
                v.clip.reset();
                break;
            }
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
    // Clamped only after all voices are summed: 0.8 and 0.6 add up to 1.4 and come out as 1.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

} // namespace app::audio
