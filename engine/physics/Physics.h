#pragma once

#include "engine/physics/RaycastHit.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;
struct Ray;

// Physics queries on the current engine's world. Layer masks hold one bit per layer (0..31) of
// the colliders' objects. Queries see colliders enabled this frame; static geometry moved since
// the last step is seen at its old pose until the next step (or syncTransforms()).
class Physics {
public:
    static constexpr unsigned kAllLayers = 0xFFFFFFFFu;
    static constexpr int kIgnoreRaycastLayer = 2;
    // What ray casts hit unless told otherwise: every layer but "Ignore Raycast".
    static constexpr unsigned kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static constexpr unsigned layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // The closest hit along the ray. Rays starting inside a shape do not hit that shape; trigger
    // colliders are skipped unless `triggers` is Collide.
    static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                             unsigned layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                             unsigned layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider along the ray, nearest first, one hit each.
    static std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                              unsigned layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders that really overlap the sphere (merely touching is not enough), triggers included
    // unless `triggers` is Ignore, in creation order. A body with several colliders inside
    // appears once per collider.
    static std::vector<Collider*> overlapSphere(Vec3 center, float radius, unsigned layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    static Vec3 gravity();
    static void setGravity(Vec3 g);
    static void syncTransforms();
};

} // namespace engine
