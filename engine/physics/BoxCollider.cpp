/*
 * Turns the collider's size and the object's scale into a Bullet box with its volume.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeMath.h"
#include "engine/reflect/Registry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <algorithm>

namespace engine {

LONGSHOT_COMPONENT(BoxCollider) { type.base<Collider>().field("size", &BoxCollider::size); }

std::unique_ptr<PhysicsShape> BoxCollider::buildShape(Vec3 scale) const {
    const Vec3 s = absScale(scale);
    // Bullet takes half extents, hence the 0.5.
    const Vec3 half = Vec3(shapeLength(size.x) * s.x, shapeLength(size.y) * s.y, shapeLength(size.z) * s.z) * 0.5f;
    auto out = std::make_unique<PhysicsShape>();
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(box->getMargin(), 0.2f * std::min({half.x, half.y, half.z})));
    out->shape = std::move(box);
    // Each full side is twice its half extent, so the product needs a factor of 8: halves of 0.5
    // give a volume of 1.
    out->volume = 8.0f * half.x * half.y * half.z;
    return out;
}

} // namespace engine
