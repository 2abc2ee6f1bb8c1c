#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of a character's capsule touched something during its last move (bits).
namespace CollisionFlags {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kSides = 1u;
inline constexpr unsigned kAbove = 2u;
inline constexpr unsigned kBelow = 4u;
} // namespace CollisionFlags

// An upright capsule moved by code rather than by forces: move() sweeps it through static and
// kinematic geometry (and other characters), stopping `skinWidth` short of what it hits and
// sliding along it, so it neither passes through walls nor stalls in corners. Ground no steeper
// than `slopeLimit` stops a fall; steeper ground is a wall. Dynamic bodies and triggers do not
// block it; colliders of its own hierarchy (hit zones on its bones) are ignored.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;      // full length, caps included
    float slopeLimit = 45.0f; // degrees
    float skinWidth = 0.02f;  // gap kept between the capsule and what it touches
    float minMoveDistance = 0.0f;

    // Moves by `motion` (world units, gravity included by the caller); returns the collision flags.
    unsigned move(Vec3 motion);
    // Standing on walkable ground after the last move: it landed on some during the move, or a
    // short sweep down from where it ended meets some.
    bool isGrounded() const { return grounded_; }
    unsigned collisionFlags() const { return flags_; }
    // Displacement of the last move over the frame time.
    Vec3 velocity() const { return velocity_; }

protected:
    ShapeParams shapeParams() const override { return {radius, height, 0, 0, 0, 0}; }
    std::unique_ptr<PhysicsShape> buildShape(Vec3 scale) const override;

private:
    struct Capsule {
        float radius;
        float cylinder;
    };
    Capsule capsule() const;
    float skin(const Capsule& cap) const; // gap kept while sliding
    Vec3 slide(Vec3& position, Vec3 motion, const Capsule& cap);
    void depenetrate(Vec3& position, const Capsule& cap);
    bool groundBelow(Vec3 position, const Capsule& cap) const;
    unsigned classify(Vec3 normal) const;

    bool grounded_ = false;
    unsigned flags_ = CollisionFlags::kNone;
    Vec3 velocity_{0, 0, 0};
};

} // namespace engine
