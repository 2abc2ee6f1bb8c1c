#pragma once
// Turns Bullet's persistent contact manifolds into "new contact" events (internal to engine/physics).

#include "engine/physics/PhysicsEvents.h"

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

class btDispatcher;

namespace engine {

// Bodies touch from the step a manifold point comes within kContactSlop until their manifolds
// run empty, so a resting pair that jitters at the threshold reports one enter, not many.
// Pairs are keyed by body (one per rigid body, else one per collider object), so a body with
// several shapes touching another reports once.
class ContactTracker {
public:
    static constexpr float kContactSlop = 0.01f;

    std::vector<ContactEvent> update(btDispatcher& dispatcher);
    // The body left the world: its pairs are new again should it come back.
    void forget(std::uint64_t key);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct PairHash {
        std::size_t operator()(const Pair& p) const {
            return std::hash<std::uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_set<Pair, PairHash> touching_;
};

} // namespace engine
