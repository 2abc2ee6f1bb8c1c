#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    ShapeParams shapeParams() const override { return {radius, 0, 0, 0, 0, 0}; }
    std::unique_ptr<PhysicsShape> buildShape(Vec3 scale) const override;
};

} // namespace engine
