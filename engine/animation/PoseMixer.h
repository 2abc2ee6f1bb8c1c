#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Binds clips to the objects below an animated root and blends weighted clip samples into
// local poses. Layers stack: the base layer fills channels no clip drives with the rest pose
// (the pose found when the channel was first bound); later layers override by their weight.
class PoseMixer {
public:
    // Drops every binding; rest poses stay remembered by path, so a new controller on the same
    // body does not take an animated pose for the rest pose.
    void clear();
    // Also forgets the rest poses (the hierarchy under the root was rebuilt).
    void reset();

    // Binding id of `clip` under `root` (the same id for a clip bound before).
    int bind(Transform& root, const std::shared_ptr<const AnimationClip>& clip);

    void beginLayer();
    void add(int binding, float clipTime, float weight);
    void endLayer(float weight, bool base);
    // Writes the blended channels to the bound transforms.
    void apply();

    std::size_t slotCount() const { return slots_.size(); }
    // Paths of tracks that found no object when bound.
    const std::vector<std::string>& missingPaths() const { return missing_; }

private:
    enum Channel : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

    struct Rest {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    struct Slot {
        Ref<GameObject> target;
        std::string path;
        std::uint8_t channels = 0;
        Rest rest;
        // The layer being mixed.
        Vec3 position{0};
        Quat rotation{0, 0, 0, 0};
        Vec3 scale{0};
        float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
        // Result of the layers so far.
        Rest out;
    };

    struct Binding {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> slots; // per track; -1 when its object is missing
    };

    int slotFor(Transform& root, const std::string& path, std::uint8_t channels);

    std::vector<Slot> slots_;
    std::vector<Binding> bindings_;
    std::map<std::string, Rest> rest_;
    std::vector<std::string> missing_;
};

} // namespace engine
