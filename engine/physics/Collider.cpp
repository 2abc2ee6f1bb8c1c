/*
 * Ties a collider's life cycle to the physics world: enabling adds it, while removal and rebuild
 * requests pass on only when world_ is set. bounds() measures the built shape at the Bullet
 * object's pose, not the transform's.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace engine {

LONGSHOT_COMPONENT(Collider) { type.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger); }

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::of(Engine::current()).addCollider(*this); }

void Collider::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->removeCollider(*this);
}

void Collider::shapeChanged() {
    if (world_) world_->rebuildCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return attached_; }

Bounds Collider::bounds() const {
    if (world_) world_->flush();
    if (!body_ || !shape_ || !shape_->shape) return Bounds{transform().transformPoint(center), Vec3(0)};
    btTransform pose = body_->object->getWorldTransform();
    // The object's pose places the whole compound, so the child's own offset is applied to reach
    // this shape.
    if (body_->compoundKind()) pose = pose * body_->compound->getChildTransform(childIndex_);
    btVector3 lo, hi;
    shape_->shape->getAabb(pose, lo, hi);
    // Corners become centre and half extents: 1 and 3 give 2 and 1.
    return Bounds{toVec3((lo + hi) * 0.5f), toVec3((hi - lo) * 0.5f)};
}

} // namespace engine
