/*
 * Builds keyframed clips and reads them back at a point in time. Builder calls append keys and
 * events in whatever order they come; finish() then sorts them and settles the length, which
 * sampling, clipTime and collectEvents rely on. A player keeps its own unwrapped playback time,
 * turns it into clip time with clipTime before sampling, and hands the old and new playback times
 * to collectEvents to learn which events it crossed.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class Key> void sortKeys(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep the order they were added: two keys at 1.0 make a jump
    // from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key> float lastTime(const std::vector<Key>& keys) { return keys.empty() ? 0.0f : keys.back().time; }

// Index of the first key after `time` (1 .. size-1) for keys that bracket it.
template <class Key> std::size_t upperKey(const std::vector<Key>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<std::size_t>(it - keys.begin());
}

} // namespace

AnimationTrack& AnimationClip::track(std::string_view path) {
    for (AnimationTrack& t : tracks)
        if (t.path == path) return t;
    // Growing the vector can move the existing tracks, so a reference returned earlier must not be
    // used after a new path is added.
    tracks.push_back(AnimationTrack{std::string(path), {}, {}, {}});
    return tracks.back();
}

AnimationClip& AnimationClip::positionKey(std::string_view path, float time, Vec3 value) {
    track(path).position.push_back({time, value});
    return *this;
}

AnimationClip& AnimationClip::rotationKey(std::string_view path, float time, Vec3 eulerDegrees) {
    return rotationKey(path, time, fromEuler(eulerDegrees));
}

AnimationClip& AnimationClip::rotationKey(std::string_view path, float time, Quat value) {
    // slerp in sample() expects unit quaternions.
    track(path).rotation.push_back({time, glm::normalize(value)});
    return *this;
}

AnimationClip& AnimationClip::scaleKey(std::string_view path, float time, Vec3 value) {
    track(path).scale.push_back({time, value});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string function, Value argument) {
    events.push_back({time, std::move(function), std::move(argument)});
    return *this;
}

AnimationClip& AnimationClip::finish() {
    float last = 0;
    for (AnimationTrack& t : tracks) {
        sortKeys(t.position);
        sortKeys(t.rotation);
        sortKeys(t.scale);
        last = std::max({last, lastTime(t.position), lastTime(t.rotation), lastTime(t.scale)});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    // A stated length wins even when keys lie beyond it; the last key or event time only fills in
    // a missing one.
    if (length <= 0) length = last;
    if (length <= 0) length = 1.0f; // a clip with nothing but a pose at 0 still has a duration
    for (AnimationEvent& e : events) e.time = std::clamp(e.time, 0.0f, length);
    return *this;
}

float AnimationClip::clipTime(double playbackTime, bool looping) const {
    if (length <= 0 || playbackTime <= 0) return 0.0f;
    if (!looping) return static_cast<float>(std::min<double>(playbackTime, length));
    // In a 2 s clip, 5.5 s wraps to 1.5 and exactly 4 s wraps to 0, not 2.
    double wrapped = std::fmod(playbackTime, static_cast<double>(length));
    return static_cast<float>(wrapped);
}

void AnimationClip::collectEvents(double from, double to, bool looping, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || to < from || length <= 0) return;
    // The open start keeps an event from firing twice, since the end of one step is the start of
    // the next.
    auto passes = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    if (!looping) {
        for (const AnimationEvent& e : events)
            if (passes(e.time)) out.push_back(&e);
        return;
    }
    const double len = length;
    // Events are tested in playback seconds, pass by pass. For a 2 s clip with an event at 1 s, a
    // step from 1.5 to 4.5 covers passes 0 to 2 and tests 1, 3 and 5; only 3 lies inside.
    const double first = std::floor(std::max(0.0, from) / len);
    const double last = std::floor(to / len);
    // A huge step over a tiny clip would fire thousands of passes; a few are plenty.
    const double lastPass = std::min(last, first + 64);
    for (double pass = first; pass <= lastPass; pass += 1)
        for (const AnimationEvent& e : events)
            if (passes(pass * len + e.time)) out.push_back(&e);
}

Vec3 AnimationClip::sample(const std::vector<Vec3Key>& keys, float time) {
    if (keys.empty()) return Vec3(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly between the first and last key, so both hi - 1 and
    // hi exist. Keys at 1 and 3 sampled at 1.5 give f = 0.25.
    std::size_t hi = upperKey(keys, time);
    const Vec3Key& a = keys[hi - 1];
    const Vec3Key& b = keys[hi];
    float span = b.time - a.time;
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, f);
}

Quat AnimationClip::sample(const std::vector<QuatKey>& keys, float time) {
    if (keys.empty()) return identityQuat();
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    std::size_t hi = upperKey(keys, time);
    const QuatKey& a = keys[hi - 1];
    const QuatKey& b = keys[hi];
    float span = b.time - a.time;
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    return glm::slerp(a.value, b.value, f);
}

} // namespace engine
