#pragma once

#include "engine/core/Component.h"

#include <memory>

class btDiscreteDynamicsWorld;
class btTypedConstraint;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

// A ball joint with limits between the rigid body on this object and `connectedBody` (the world
// when unset), as a ragdoll's limbs are joined. The joint frame sits at `anchor` with `axis` as
// the twist axis and `swingAxis` as the first swing axis, in this object's local space; the pose
// at the moment the joint connects is its rest pose. Limits are in degrees: twist between
// lowTwistLimit and highTwistLimit, swing up to swing1Limit about the swing axis (below 90) and
// swing2Limit about the third axis.
class CharacterJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};
    Vec3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
    bool enableCollision = false; // between the two joined bodies

    CharacterJoint();
    ~CharacterJoint() override;

    // The constraint is in the physics world (both bodies are).
    bool connected() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void connect(btDiscreteDynamicsWorld& world, const PhysicsBody& own, const PhysicsBody* other);
    void release();
    bool references(const PhysicsBody& b) const { return bodyA_ == &b || bodyB_ == &b; }

    PhysicsWorld* world_ = nullptr;
    btDiscreteDynamicsWorld* dynamics_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    const PhysicsBody* bodyA_ = nullptr;
    const PhysicsBody* bodyB_ = nullptr;
};

} // namespace engine
