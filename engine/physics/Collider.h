#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

#include <array>
#include <memory>

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;
struct PhysicsShape;

// Base of the collision shapes. An enabled collider on an active object is part of its engine's
// physics world: as a shape of the rigid body on its object or nearest ancestor (a compound of
// all such colliders), or alone as geometry that follows its transform every step. A trigger
// blocks nothing and reports what enters it (OnTriggerEnter on both sides).
class Collider : public Component {
public:
    Vec3 center{0, 0, 0}; // shape centre in the object's local space
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    // The rigid body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;
    // World box around the shape; a point box at the centre while the collider is not built.
    Bounds bounds() const;
    // Enabled on an active object, so part of the physics world.
    bool inPhysics() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    friend class PhysicsWorld;
    using ShapeParams = std::array<float, 6>;
    // Every field value the shape is built from; a change rebuilds the shape at the next step.
    virtual ShapeParams shapeParams() const = 0;
    // The shape at the object's world scale, centred on the origin; null when the values make none.
    virtual std::unique_ptr<PhysicsShape> buildShape(Vec3 scale) const = 0;
    // Concave shapes (triangle meshes) never join a compound; under a rigid body they follow it.
    virtual bool concave() const { return false; }

    PhysicsWorld* physicsWorld() const { return world_; }
    // Asks for a rebuild after data that shapeParams does not cover has changed.
    void shapeChanged();

private:
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    Rigidbody* attached_ = nullptr;
    int childIndex_ = -1; // place in the rigid body's compound; -1 when alone
    std::unique_ptr<PhysicsShape> shape_;
    ShapeParams builtParams_{};
    bool shapeTried_ = false; // built (or found unbuildable) from builtParams_ and builtScale_
    Vec3 builtScale_{1, 1, 1};
    Vec3 placedCenter_{0, 0, 0}; // centre the body was last posed with
    bool placedTrigger_ = false; // isTrigger when it was placed in its body (checked each step without the body)
};

} // namespace engine
