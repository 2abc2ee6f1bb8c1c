#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's local axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

protected:
    ShapeParams shapeParams() const override { return {size.x, size.y, size.z, 0, 0, 0}; }
    std::unique_ptr<PhysicsShape> buildShape(Vec3 scale) const override;
};

} // namespace engine
