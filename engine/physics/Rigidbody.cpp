/*
 * Forwards a component's motion calls to the Bullet body behind it. Enabling hands the component
 * to the current engine's PhysicsWorld, and disabling, destroying or destructing takes it out
 * while world_ is set. Nearly everything else goes through body(), which brings the world up to
 * date first and gives null outside physics; readers then return zero or the transform's position,
 * and writers do nothing. movePosition and moveRotation instead leave a target for the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Field.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

// The numbers must stay equal to the enumerators of ForceMode, since nothing ties the two lists
// together.
[[maybe_unused]] static const bool forceModeRegistered =
    registerEnum<ForceMode>("ForceMode", {{"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}});

LONGSHOT_COMPONENT(Rigidbody) {
    type.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->removeRigidbody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::of(Engine::current()).addRigidbody(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->removeRigidbody(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->removeRigidbody(*this);
}

btRigidBody* Rigidbody::body() const {
    if (!world_) return nullptr;
    // Flush before looking at body_: a pending build can change it.
    world_->flush();
    // A PhysicsBody can exist without being in the world, which counts as not in physics.
    return body_ && body_->inWorld ? body_->rigid() : nullptr;
}

bool Rigidbody::inPhysics() const { return body() != nullptr; }

Vec3 Rigidbody::velocity() const {
    const btRigidBody* b = body();
    return b ? toVec3(b->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::setVelocity(Vec3 v) {
    // body() has to run first: a non-null result is what shows that body_ may be dereferenced.
    if (btRigidBody* b = body(); b && !body_->kinematic) {
        b->setLinearVelocity(toBt(v));
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = body();
    return b ? toVec3(b->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (btRigidBody* b = body(); b && !body_->kinematic) {
        b->setAngularVelocity(toBt(w));
        b->activate(true);
    }
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || body_->kinematic) return; // kinematic bodies ignore forces
    const btVector3 f = toBt(force);
    // Bullet stores the inverse mass, with 0 for an immovable body, so m becomes 0 there instead
    // of dividing by zero. With mass 4 the inverse is 0.25 and m is 4: an acceleration of 2 is
    // applied as force 8, which Bullet scales by 0.25 back to 2.
    const btScalar m = b->getInvMass() > 0 ? 1 / b->getInvMass() : 0;
    switch (mode) {
    case ForceMode::Force:
        b->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        b->applyCentralForce(f * m);
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        b->setLinearVelocity(b->getLinearVelocity() + f);
        break;
    }
    // A sleeping body is not integrated, so without waking it the push would not show.
    b->activate(true);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || body_->kinematic) return;
    // Bullet takes the point of application relative to the centre of mass, in world axes.
    const btVector3 arm = toBt(worldPoint) - b->getCenterOfMassPosition();
    const btScalar m = b->getInvMass() > 0 ? 1 / b->getInvMass() : 0;
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        b->applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        b->applyForce(f * m, arm);
        break;
    case ForceMode::Impulse:
        b->applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        // Scaling by the mass makes the centre's velocity change by exactly `force`; the spin
        // still depends on the arm and the inertia.
        b->applyImpulse(f * m, arm);
        break;
    }
    b->activate(true);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* b = body();
    if (!b || body_->kinematic) return;
    const btVector3 t = toBt(torque);
    // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first cancels
    // it and leaves the requested angular acceleration.
    const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        b->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        b->applyTorque(inertia * t);
        break;
    case ForceMode::Impulse:
        b->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        b->setAngularVelocity(b->getAngularVelocity() + t);
        break;
    }
    b->activate(true);
}

// Outside physics there is nothing to sweep along the way: the move is immediate.
void Rigidbody::movePosition(Vec3 p) {
    // With a world the transform is left alone here, so position() does not reflect the call yet;
    // a second call replaces an unused target.
    if (world_)
        targetPosition_ = p;
    else
        setPosition(p);
}

void Rigidbody::moveRotation(Quat q) {
    if (world_)
        targetRotation_ = glm::normalize(q);
    else
        setRotation(glm::normalize(q));
}

Vec3 Rigidbody::worldCenterOfMass() const {
    const btRigidBody* b = body();
    return b ? toVec3(b->getCenterOfMassPosition()) : position();
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = body();
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = body()) b->activate(true);
}

} // namespace engine
