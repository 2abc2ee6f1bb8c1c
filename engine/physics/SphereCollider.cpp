/*
 * Builds a Bullet sphere and its volume from the designer's radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeMath.h"
#include "engine/reflect/Registry.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

namespace engine {

LONGSHOT_COMPONENT(SphereCollider) { type.base<Collider>().field("radius", &SphereCollider::radius); }

std::unique_ptr<PhysicsShape> SphereCollider::buildShape(Vec3 scale) const {
    const Vec3 s = absScale(scale);
    // A sphere cannot stretch, so one axis decides: radius 0.5 at scale (1, -3, 2) gives 0.5 * 3 =
    // 1.5.
    const float r = shapeLength(radius) * std::max({s.x, s.y, s.z});
    auto out = std::make_unique<PhysicsShape>();
    out->shape = std::make_unique<btSphereShape>(r);
    out->volume = sphereVolume(r);
    return out;
}

} // namespace engine
