#pragma once
// Ray casts, probes and sweeps over the Bullet world (internal to engine/physics).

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

class PhysicsQuery {
public:
    explicit PhysicsQuery(btCollisionWorld& world) : world_(&world) {}

    // Hits from `from` to `to` (at most one per collider), sorted by distance; only the closest unless `all`.
    std::vector<RaycastHit> ray(Vec3 from, Vec3 to, unsigned layerMask, QueryTriggers triggers, bool all) const;
    std::vector<ProbeContact> contacts(btCollisionObject& probe, const ProbeFilter& filter) const;
    // First hit of `shape` moved from `from` to `to` (upright), ignoring surfaces it moves away from.
    std::optional<SweepHit> sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const ProbeFilter& filter) const;

private:
    btCollisionWorld* world_;
};

} // namespace engine
