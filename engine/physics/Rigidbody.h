#pragma once

#include "engine/core/Component.h"

#include <optional>

class btRigidBody;

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// How addForce changes the motion: Force and Acceleration act over the next physics step (the
// first scaled by mass, the second not); Impulse is an instantaneous change of momentum (mass x
// velocity) and VelocityChange an instantaneous change of velocity.
enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

// A body moved by the physics world. Its shape is the compound of every collider on its object
// and on children without a rigid body of their own. A dynamic body writes its pose back to the
// transform after each step; a kinematic one follows the transform (or movePosition) and pushes
// dynamic bodies without being pushed. Moving the transform of a dynamic body teleports it.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;         // linear damping per second
    float angularDrag = 0.05f; // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;

    ~Rigidbody() override;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const; // radians per second, world axes
    void setAngularVelocity(Vec3 w);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    Vec3 position() const { return transform().position(); }
    void setPosition(Vec3 p) { transform().setPosition(p); }
    Quat rotation() const { return transform().rotation(); }
    void setRotation(Quat q) { transform().setRotation(q); }
    // Kinematic bodies travel there during the next step, pushing what is in the way; dynamic
    // bodies are placed there at the next step.
    void movePosition(Vec3 p);
    void moveRotation(Quat q);
    Vec3 worldCenterOfMass() const;

    bool isSleeping() const;
    void wakeUp();
    // Built and in the physics world (enabled on an active object with at least one collider).
    bool inPhysics() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    btRigidBody* body() const; // builds pending bodies first; null when not in physics

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;
};

} // namespace engine
