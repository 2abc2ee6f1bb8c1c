#pragma once
// Ray casts, probes and sweeps over the Bullet world (internal to engine/physics).

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <optional>
#include <vector>

class btCollisionObject;
class btCollisionWorld;
class btConvexShape;

namespace engine {

class Collider;
class PhysicsBody;

// A contact of a probe with a collider: `normal` points from the collider toward the probe and
// `distance` is negative where they really overlap.
struct ProbeContact {
    Collider* collider = nullptr;
    PhysicsBody* body = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.0f;
};

struct SweepHit {
    float fraction = 1.0f; // of the way from start to end
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0}; // facing the swept shape
    Collider* collider = nullptr;
};

// Which bodies and colliders a probe or sweep meets.
struct ProbeFilter {
    std::function<bool(const PhysicsBody&)> body;
    std::function<bool(const Collider&)> collider;
    float maxDistance = 0.0f; // probe contacts at this distance or more are dropped
};

// The objects a filter accepts whose boxes meet `lo`..`hi`, gathered once so that several probes
// and sweeps inside that box (the steps of one character move) need not walk the broadphase each.
struct Nearby {
    Vec3 lo{0, 0, 0}, hi{0, 0, 0};
    std::vector<btCollisionObject*> objects;
    bool covers(Vec3 a, Vec3 b) const { return glm::all(glm::lessThanEqual(lo, a)) && glm::all(glm::lessThanEqual(b, hi)); }
};

class PhysicsQuery {
public:
    explicit PhysicsQuery(btCollisionWorld& world) : world_(&world) {}

    // Hits from `from` to `to` (at most one per collider), sorted by distance; only the closest unless `all`.
    std::vector<RaycastHit> ray(Vec3 from, Vec3 to, unsigned layerMask, QueryTriggers triggers, bool all) const;
    // With `nearby` covering the probe, only its objects are tested (it was gathered with the same filter).
    std::vector<ProbeContact> contacts(btCollisionObject& probe, const ProbeFilter& filter, const Nearby* nearby = nullptr) const;
    // First hit of `shape` moved from `from` to `to` (upright), ignoring surfaces it moves away from.
    std::optional<SweepHit> sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const ProbeFilter& filter,
                                  const Nearby* nearby = nullptr) const;
    void gather(Nearby& out, Vec3 lo, Vec3 hi, const ProbeFilter& filter) const;

private:
    btCollisionWorld* world_;
};

} // namespace engine
