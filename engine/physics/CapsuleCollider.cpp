/*
 * Builds a Bullet capsule along the chosen local axis from the scaled radius and full height, and
 * registers the axis names and fields for reflection.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeMath.h"
#include "engine/reflect/Field.h"
#include "engine/reflect/Registry.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <algorithm>

namespace engine {

// The variable exists only so that its initializer registers the names at static initialization;
// the numbers must match the enum's values.
[[maybe_unused]] static const bool axisRegistered = registerEnum<Axis>("Axis", {{"X", 0}, {"Y", 1}, {"Z", 2}});

LONGSHOT_COMPONENT(CapsuleCollider) {
    type.base<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<PhysicsShape> CapsuleCollider::buildShape(Vec3 scale) const {
    const Vec3 s = absScale(scale);
    int axis = static_cast<int>(direction);
    if (axis < 0 || axis > 2) axis = 1; // an unknown direction reads as upright
    const float along = s[axis];
    // A capsule's cross-section must stay round, so the larger of the two side scales wins.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = shapeLength(radius) * across;
    // Bullet's height excludes the caps. Radius 1 and height 6 after scaling leave 4; a height
    // below twice the radius leaves 0, a sphere.
    const float cylinder = std::max(0.0f, shapeLength(height) * along - 2.0f * r);
    auto out = std::make_unique<PhysicsShape>();
    if (axis == 0)
        out->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 2)
        out->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    else
        out->shape = std::make_unique<btCapsuleShape>(r, cylinder);
    out->volume = capsuleVolume(r, cylinder);
    return out;
}

} // namespace engine
