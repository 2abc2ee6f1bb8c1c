/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * the parent chain. Setters bump the version counters and mark the subtree dirty; localToWorld()
 * rebuilds a matrix only when it is next asked for. World setters convert into the parent's space
 * and go through the local ones. Re-parenting also carries over scene membership and then notifies
 * the World.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/World.h"

#include <algorithm>
#include <optional>

namespace engine {

// The early return relies on a clean transform having only clean ancestors. localToWorld() keeps
// that true by refreshing the parent before clearing its own flag.
void Transform::markDirty() {
    if (dirty_) return; // descendants are already dirty
    dirty_ = true;
    ++worldVersion_;
    for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++localVersion_;
    // Cleared so that markDirty() does not return early: worldVersion_ must grow even if the
    // matrix was already stale.
    dirty_ = false;
    markDirty();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    ++localVersion_;
    dirty_ = false;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    ++localVersion_;
    dirty_ = false;
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        // translate * rotate * scale, composed directly.
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        const Mat4 local(Vec4(r[0] * localScale_.x, 0), Vec4(r[1] * localScale_.y, 0), Vec4(r[2] * localScale_.z, 0),
                         Vec4(localPosition_, 1));
        // Recursion brings stale ancestors up to date first.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const { return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_; }

// A component-wise product up the chain; shear from rotated, unevenly scaled parents is not
// represented.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(Vec3 world) { setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(world, 1.0f)) : world); }

void Transform::setRotation(Quat world) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world); }

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }

void Transform::lookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 dir = worldTarget - position();
    // A target at the own position gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(lookRotation(dir, up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting to oneself is refused too.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return; // refuse cycles
    // Only a move that keeps the world pose needs it; a new object is parented without.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // Must be read before parent_ changes, since all three values depend on the old chain.
    const std::optional<Pose> kept = keepWorld ? std::optional<Pose>(Pose{position(), rotation(), lossyScale()}) : std::nullopt;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // Local values are now relative to another parent, which counts as a local change.
    ++localVersion_;
    if (parent_) parent_->children_.push_back(this);
    if (kept) {
        const Vec3 scale = kept->scale;
        setPosition(kept->position);
        setRotation(kept->rotation);
        // Divides out the new parent's scale: world scale 2 under a parent of 4 gives local 0.5. A
        // zero axis cannot be divided, so the world value is stored as is.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        setLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                           ps.z != 0 ? scale.z / ps.z : scale.z));
    } else {
        dirty_ = false;
        markDirty();
    }
    // Detaching to no parent leaves the scene handle and persistence as they were.
    if (parent_) {
        // A child lives and dies with its parent's scene.
        owner_->persistent_ = parent_->owner_->persistent_;
        owner_->sceneHandle_ = parent_->owner_->sceneHandle_;
    }
    owner_->world_->onActiveChanged(*owner_);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Siblings may share a name: for "a/b", if the first "a" has no "b", the next "a" is tried.
Transform* Transform::find(std::string_view name) const {
    std::size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// A match below the first child wins over the second child itself.
Transform* Transform::findDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name() == name) return c;
        if (Transform* deeper = c->findDeep(name)) return deeper;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

} // namespace engine
