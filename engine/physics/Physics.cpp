/*
 * Forwards the static queries and settings to PhysicsWorld::current(), looked up anew on each
 * call, so no world is cached here and results follow whichever one is current at that moment.
 * Arguments pass through unchanged, which leaves filtering and ordering to the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                           QueryTriggers triggers) {
    return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, triggers);
}

// Unpacks the ray and makes the same world call as the other overload, so equal origins and
// directions are handled alike.
std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    return PhysicsWorld::current().raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                            QueryTriggers triggers) {
    return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, unsigned layerMask, QueryTriggers triggers) {
    return PhysicsWorld::current().overlapSphere(center, radius, layerMask, triggers);
}

Vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }
void Physics::setGravity(Vec3 g) { PhysicsWorld::current().setGravity(g); }
void Physics::syncTransforms() { PhysicsWorld::current().syncTransforms(); }

} // namespace engine
