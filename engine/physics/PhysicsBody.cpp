/*
 * Links one Bullet collision object to its colliders, its event identity and the transform that
 * poses it, with the body's kind choosing the source. A lone body must hold a collider before its
 * transform or pose is requested, because both read the first entry.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsBody::~PhysicsBody() {
    // The object refers to the compound: release it first.
    object.reset();
    compound.reset();
}

std::uint64_t PhysicsBody::eventKey(const Collider* c) const {
    // Tested before the collider, so a trigger under a rigid body shares that body's key.
    if (rigidbody) return rigidbody->instanceId();
    if (!c) c = colliders.empty() ? nullptr : colliders.front();
    return c ? c->gameObject().instanceId() : 0;
}

Collider* PhysicsBody::colliderAt(int index) const {
    if (!compoundKind()) return colliders.empty() ? nullptr : colliders.front();
    if (index < 0 || index >= static_cast<int>(colliders.size())) return nullptr;
    return colliders[static_cast<std::size_t>(index)];
}

Transform& PhysicsBody::transform() const {
    if (kind == BodyKind::Rigid) return rigidbody->transform();
    if (kind == BodyKind::Group) return *root;
    return colliders.front()->transform();
}

btTransform PhysicsBody::poseFromTransform() const {
    const Mat4& m = transform().localToWorld();
    if (kind == BodyKind::Group) return unscaledPose(m, matrixScale(m), Vec3(0));
    if (kind != BodyKind::Rigid) return unscaledPose(m, matrixScale(m), colliders.front()->center);
    const Quat rotation = matrixRotation(m);
    // The offset is rotated but not scaled: (1,0,0) on an object scaled by 2 still shifts the
    // origin by 1.
    return toBt(Vec3(m[3]) + rotation * centerOfMass, rotation);
}

} // namespace engine
