#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

// A capsule along one local axis; `height` is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;

protected:
    ShapeParams shapeParams() const override { return {radius, height, float(static_cast<int>(direction)), 0, 0, 0}; }
    std::unique_ptr<PhysicsShape> buildShape(Vec3 scale) const override;
};

} // namespace engine
