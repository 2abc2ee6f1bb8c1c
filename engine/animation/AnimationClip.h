#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Vec3Key {
    float time = 0;
    Vec3 value{0, 0, 0};
};

struct QuatKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

// Keyframes of one object below the animated one, addressed by its path ("Hips/Spine/Head";
// the empty path is the animated object itself). Any channel may be empty.
struct AnimationTrack {
    std::string path;
    std::vector<Vec3Key> position; // local position
    std::vector<QuatKey> rotation; // local rotation
    std::vector<Vec3Key> scale;    // local scale
};

// Calls the operation `function` on the components of the animated object when playback
// passes `time` (clip seconds), once per loop pass.
struct AnimationEvent {
    float time = 0;
    std::string function;
    Value argument;
};

// Keyframed local poses of a hierarchy. Positions and scales interpolate linearly, rotations
// along the shortest arc (slerp). Shared, read-only once built; players keep their own time.
class AnimationClip : public Asset {
public:
    std::string name;
    float length = 0; // seconds; finish() takes the last key's time when left at 0
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping)
        : name(std::move(clipName)), length(clipLength), loop(looping) {}

    // Builders; call finish() when done.
    AnimationTrack& track(std::string_view path);
    AnimationClip& positionKey(std::string_view path, float time, Vec3 value);
    AnimationClip& rotationKey(std::string_view path, float time, Vec3 eulerDegrees);
    AnimationClip& rotationKey(std::string_view path, float time, Quat value);
    AnimationClip& scaleKey(std::string_view path, float time, Vec3 value);
    AnimationClip& event(float time, std::string function, Value argument = {});
    // Sorts keys and events by time and settles the length.
    AnimationClip& finish();

    // Clip time for a playback time: wrapped into [0, length) when looping, else clamped.
    float clipTime(double playbackTime, bool looping) const;

    // Appends the events that playback passes when it advances from `from` to `to` (playback
    // seconds, not wrapped): those in (from, to], or [from, to] when `includeFrom` is set for
    // the first advance after a start, so events at the start time fire too.
    void collectEvents(double from, double to, bool looping, bool includeFrom, std::vector<const AnimationEvent*>& out) const;

    static Vec3 sample(const std::vector<Vec3Key>& keys, float time);
    static Quat sample(const std::vector<QuatKey>& keys, float time);

    // Builds a clip from the documented JSON form (docs/animation-format.md); null with a
    // message naming the JSON pointer of the faulty value on error.
    static std::shared_ptr<AnimationClip> fromJson(const nlohmann::json& document, std::string& error);
};

} // namespace engine
