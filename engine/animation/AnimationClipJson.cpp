// JSON form of animation clips (docs/animation-format.md).
#include "engine/animation/AnimationClip.h"
#include "engine/animation/JsonReader.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace engine {

namespace {

using json = nlohmann::json;

// One key: [time, v0, v1, ...] with `values` numbers after the time.
bool readKey(JsonReader& r, const json& key, const std::string& ptr, std::size_t values, float out[5]) {
    // The size check also bounds the writes below: callers ask for 3 or 4 values, so at most five
    // floats go into `out`.
    if (!key.is_array() || key.size() != values + 1)
        return r.fail(ptr, fmt::format("expected a key [time, {} numbers], found {}", values,
                                       key.is_array() ? fmt::format("{} entries", key.size()) : jsonTypeName(key)));
    for (std::size_t i = 0; i <= values; ++i) {
        if (!key[i].is_number())
            return r.fail(JsonReader::child(ptr, i), fmt::format("expected a number, found {}", jsonTypeName(key[i])));
        out[i] = key[i].get<float>();
        // A number too large for a float, such as 1e39, turns into infinity in the conversion and
        // is caught here.
        if (!std::isfinite(out[i])) return r.fail(JsonReader::child(ptr, i), "not a finite number");
    }
    if (out[0] < 0) return r.fail(JsonReader::child(ptr, std::size_t{0}), fmt::format("key time {} is negative", out[0]));
    return true;
}

// Hands each parsed key to `add` as the time followed by its values, so the channels differ only
// in how many numbers they expect and how they store them. Keys arrive in document order; sorting
// is left to finish().
template <class Add>
bool readKeys(JsonReader& r, const json& track, const std::string& ptr, const char* channel, std::size_t values, Add add) {
    const json* keys = r.array(track, ptr, channel);
    // Null stands for a channel that is absent, which is fine, as well as for one the reader
    // rejected; ok() tells the two apart.
    if (!keys) return r.ok();
    const std::string keysPtr = JsonReader::child(ptr, channel);
    for (std::size_t i = 0; i < keys->size(); ++i) {
        float k[5] = {};
        if (!readKey(r, (*keys)[i], JsonReader::child(keysPtr, i), values, k)) return false;
        add(k);
    }
    return true;
}

// Checks the path and the choice of rotation form before adding the track, then reads the channels
// in a chain that stops at the first failure. A failure can leave a partly filled track behind,
// but fromJson then drops the whole clip.
bool readTrack(JsonReader& r, const json& t, const std::string& ptr, AnimationClip& clip, std::set<std::string>& paths) {
    if (!r.expectObject(t, ptr) || !r.onlyKeys(t, ptr, {"path", "position", "rotation", "quaternion", "scale"})) return false;
    std::string path;
    if (!r.string(t, ptr, "path", path, true)) return false;
    // `paths` is shared by all tracks of the document. Without this check clip.track() would find
    // the earlier track and silently merge the keys of both.
    if (!paths.insert(path).second)
        return r.fail(JsonReader::child(ptr, "path"), fmt::format("a second track for path \"{}\"", path));
    // Both forms are stored in track.rotation, so accepting them together would mix two sets of
    // keys in one channel.
    if (t.contains("rotation") && t.contains("quaternion"))
        return r.fail(JsonReader::child(ptr, "quaternion"),
                      "a track has either \"rotation\" (Euler degrees) or \"quaternion\" keys, not both");
    // The reference stays valid for the lambdas below because no track is added while the channels
    // are read.
    AnimationTrack& track = clip.track(path);
    return readKeys(r, t, ptr, "position", 3,
                    [&](const float* k) {
                        track.position.push_back({k[0], Vec3(k[1], k[2], k[3])});
                    }) &&
           readKeys(r, t, ptr, "rotation", 3,
                    [&](const float* k) {
                        track.rotation.push_back({k[0], fromEuler(Vec3(k[1], k[2], k[3]))});
                    }) &&
           readKeys(r, t, ptr, "quaternion", 4,
                    [&](const float* k) {
                        Quat q(k[1], k[2], k[3], k[4]);
                        // A quaternion of almost zero length has no direction to normalize, and
                        // dividing by its length could yield NaNs, so identity is stored.
                        track.rotation.push_back({k[0], glm::length(q) > 1e-6f ? glm::normalize(q) : identityQuat()});
                    }) &&
           readKeys(r, t, ptr, "scale", 3, [&](const float* k) {
               track.scale.push_back({k[0], Vec3(k[1], k[2], k[3])});
           });
}

bool readEvent(JsonReader& r, const json& e, const std::string& ptr, AnimationClip& clip) {
    if (!r.expectObject(e, ptr) || !r.onlyKeys(e, ptr, {"time", "function", "value"})) return false;
    AnimationEvent event;
    if (!r.number(e, ptr, "time", event.time, true) || !r.string(e, ptr, "function", event.function, true)) return false;
    if (event.time < 0) return r.fail(JsonReader::child(ptr, "time"), fmt::format("event time {} is negative", event.time));
    if (event.function.empty()) return r.fail(JsonReader::child(ptr, "function"), "the operation name is empty");
    if (auto it = e.find("value"); it != e.end()) {
        const json& v = *it;
        // Integers are tested before numbers in general because is_number() is true for them too:
        // 2 becomes an int argument, 2.0 a float. An explicit null is accepted and leaves the
        // argument as if "value" were absent.
        if (v.is_boolean())
            event.argument = v.get<bool>();
        else if (v.is_number_integer())
            event.argument = v.get<int>();
        else if (v.is_number())
            event.argument = v.get<float>();
        else if (v.is_string())
            event.argument = v.get<std::string>();
        else if (!v.is_null())
            return r.fail(JsonReader::child(ptr, "value"),
                          fmt::format("expected a number, string or boolean, found {}", jsonTypeName(v)));
    }
    clip.events.push_back(std::move(event));
    return true;
}

// Keys and events past a stated length would never play: a typo in the length or a time.
bool checkWithinLength(JsonReader& r, const AnimationClip& clip, float statedLength) {
    // Without a stated length, finish() derives it from the last key or event, so nothing can lie
    // past it.
    if (statedLength <= 0) return true;
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
        const AnimationTrack& track = clip.tracks[t];
        // The keys are not sorted yet, so the latest one has to be searched for.
        float last = 0;
        for (const auto& k : track.position) last = std::max(last, k.time);
        for (const auto& k : track.rotation) last = std::max(last, k.time);
        for (const auto& k : track.scale) last = std::max(last, k.time);
        // The tolerance lets rounded times through: with a length of 1 s, a key at 1.00005 passes
        // and one at 1.01 fails.
        if (last > statedLength + 1e-4f)
            return r.fail(
                JsonReader::child("/tracks", t),
                fmt::format("track \"{}\" has a key at {} s, past the clip length {} s", track.path, last, statedLength));
    }
    for (std::size_t i = 0; i < clip.events.size(); ++i)
        if (clip.events[i].time > statedLength + 1e-4f)
            return r.fail(JsonReader::child(JsonReader::child("/events", i), "time"),
                          fmt::format("event at {} s is past the clip length {} s", clip.events[i].time, statedLength));
    return true;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const nlohmann::json& doc, std::string& error) {
    error.clear();
    JsonReader r(error);
    if (!r.expectObject(doc, "") || !r.onlyKeys(doc, "", {"name", "length", "loop", "tracks", "events"})) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    if (!r.string(doc, "", "name", clip->name) || !r.number(doc, "", "length", clip->length) ||
        !r.boolean(doc, "", "loop", clip->loop))
        return nullptr;
    // Zero passes this check and tells finish() to derive the length.
    if (clip->length < 0 || !std::isfinite(clip->length)) {
        r.fail("/length", fmt::format("the length must be positive, found {}", clip->length));
        return nullptr;
    }
    std::set<std::string> paths;
    if (const json* tracks = r.array(doc, "", "tracks"))
        for (std::size_t i = 0; i < tracks->size(); ++i)
            if (!readTrack(r, (*tracks)[i], JsonReader::child("/tracks", i), *clip, paths)) return nullptr;
    if (const json* events = r.array(doc, "", "events"))
        for (std::size_t i = 0; i < events->size(); ++i)
            if (!readEvent(r, (*events)[i], JsonReader::child("/events", i), *clip)) return nullptr;
    // ok() catches "tracks" or "events" values the reader rejected, which the loops above skip as
    // if absent. The length check must precede finish(), which clamps late events to the length
    // and would hide them.
    if (!r.ok() || !checkWithinLength(r, *clip, clip->length)) return nullptr;
    clip->finish();
    return clip;
}

} // namespace engine
