/*
 * Builds a limited ball joint from a Bullet six-degree-of-freedom constraint by locking linear
 * motion and bounding the three angles. Enabling only registers the component with the current
 * engine's physics world; connect() makes the constraint and release() takes it out. Disabling,
 * destruction and the destructor unregister only while world_ is set.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>

namespace engine {

LONGSHOT_COMPONENT(CharacterJoint) {
    type.field("connectedBody", &CharacterJoint::connectedBody)
        .field("anchor", &CharacterJoint::anchor)
        .field("axis", &CharacterJoint::axis)
        .field("swingAxis", &CharacterJoint::swingAxis)
        .field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .field("swing1Limit", &CharacterJoint::swing1Limit)
        .field("swing2Limit", &CharacterJoint::swing2Limit)
        .field("enableCollision", &CharacterJoint::enableCollision);
}

namespace {

// Joint axes in the object's local space: x twist, y first swing, z second swing.
glm::mat3 jointBasis(Vec3 axis, Vec3 swing) {
    Vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(1, 0, 0);
    // Removing the part of swing along x makes the two perpendicular: axis (1,0,0) with swing
    // (1,1,0) gives y = (0,1,0).
    Vec3 y = swing - x * glm::dot(swing, x);
    // A swing parallel to the axis leaves nothing to normalise, so x is crossed with a world axis
    // it is not close to; x = (1,0,0) gives (0,0,-1).
    if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? glm::cross(Vec3(0, 1, 0), x) : glm::cross(x, Vec3(1, 0, 0));
    y = glm::normalize(y);
    return glm::mat3(x, y, glm::cross(x, y));
}

float radians(float degrees, float lo, float hi) {
    // Clamping would let NaN through, so non-finite limits become 0 first.
    return glm::radians(std::clamp(std::isfinite(degrees) ? degrees : 0.0f, lo, hi));
}

} // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    if (world_) world_->removeJoint(*this);
}

void CharacterJoint::OnEnable() { PhysicsWorld::of(Engine::current()).addJoint(*this); }

void CharacterJoint::OnDisable() {
    if (world_) world_->removeJoint(*this);
}

void CharacterJoint::OnDestroy() {
    if (world_) world_->removeJoint(*this);
}

void CharacterJoint::connect(btDiscreteDynamicsWorld& world, const PhysicsBody& own, const PhysicsBody* other) {
    // Reconnecting must not leave the previous constraint in its world.
    release();
    const Mat4& m = transform().localToWorld();
    const Quat frameRotation = matrixRotation(m) * glm::quat_cast(jointBasis(axis, swingAxis));
    const btTransform frame = toBt(Vec3(m * Vec4(anchor, 1.0f)), frameRotation);

    btRigidBody& a = *own.rigid();
    // Both bodies store the same world frame relative to their current poses, so all joint angles
    // start at zero here.
    const btTransform inA = a.getWorldTransform().inverse() * frame;
    std::unique_ptr<btGeneric6DofSpring2Constraint> c;
    if (other)
        c = std::make_unique<btGeneric6DofSpring2Constraint>(a, *other->rigid(), inA,
                                                             other->object->getWorldTransform().inverse() * frame);
    else
        c = std::make_unique<btGeneric6DofSpring2Constraint>(a, inA);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    // Ordering the pair keeps swapped limits usable: 70 and -20 become -20 to 70. Bullet treats a
    // lower limit above the upper one as a free axis.
    const float low = radians(std::min(lowTwistLimit, highTwistLimit), -177, 177);
    const float high = radians(std::max(lowTwistLimit, highTwistLimit), -177, 177);
    // The middle axis of the XYZ order stays below 90 degrees.
    const float swing1 = radians(swing1Limit, 0, 85), swing2 = radians(swing2Limit, 0, 177);
    c->setAngularLowerLimit(btVector3(low, -swing1, -swing2));
    c->setAngularUpperLimit(btVector3(high, swing1, swing2));
    // The second argument turns collisions between the linked bodies off, hence the negation.
    world.addConstraint(c.get(), !enableCollision);
    constraint_ = std::move(c);
    dynamics_ = &world;
    bodyA_ = &own;
    bodyB_ = other;
}

void CharacterJoint::release() {
    // The world holds a raw pointer, so the constraint is removed before it is destroyed.
    if (constraint_ && dynamics_) dynamics_->removeConstraint(constraint_.get());
    constraint_.reset();
    dynamics_ = nullptr;
    bodyA_ = bodyB_ = nullptr;
}

} // namespace engine
