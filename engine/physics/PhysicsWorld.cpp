#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerProbe.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

constexpr float kMaxRayDistance = 1e5f; // 100 km: further than any level, finite for Bullet

bool sameScale(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-5f))); }

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

int depthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Pose of the frame a compound is placed in: its transform's, unscaled.
btTransform framePose(const Mat4& m) { return unscaledPose(m, matrixScale(m), Vec3(0)); }

// A collider's pose in the frame of the body holding it (rotated and placed, not scaled).
btTransform childPose(const Collider& c, const btTransform& frame) {
    const Mat4& m = c.transform().localToWorld();
    return frame.inverseTimes(unscaledPose(m, matrixScale(m), c.center));
}

// Equal but for rounding (a child recomputed from its moved parent's matrix).
// The local versions of the transforms from a child up to (not including) its body's: while
// their sum stands still the child keeps its place in the body. Zero when the body's transform
// is not above the child (then the place is worked out every time).
std::uint64_t chainVersion(const Transform& child, const Transform& body) {
    std::uint64_t sum = 1;
    for (const Transform* t = &child; t != &body; t = t->parent()) {
        if (!t) return 0;
        sum += t->localVersion();
    }
    return sum;
}

bool samePose(const btTransform& a, const btTransform& b) {
    constexpr btScalar kTolerance2 = 1e-10f;
    for (int r = 0; r < 3; ++r)
        if (a.getBasis()[r].distance2(b.getBasis()[r]) > kTolerance2) return false;
    return a.getOrigin().distance2(b.getOrigin()) <= kTolerance2;
}

} // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    Broadphase broadphase{kGroupDynamic};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btSphereShape placeholder{0.05f}; // the shape of a rigid body without colliders
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine), bt_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()),
      query_(std::make_unique<PhysicsQuery>(bt_->world)) {
    bt_->world.setGravity(toBt(gravity_));
    // Fixed geometry updates its bounds when it moves, not every step.
    bt_->world.setForceUpdateAllAabbs(false);
    engine.addFixedStepSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    engine_->removeFixedStepSystem(this);
    // Components still registered (none, normally: the scene goes first) forget this world.
    for (CharacterJoint* j : joints_) {
        j->release();
        j->world_ = nullptr;
    }
    for (Collider* c : colliders_) c->world_ = nullptr, c->body_ = nullptr, c->attached_ = nullptr;
    for (Rigidbody* rb : rigidbodies_) rb->world_ = nullptr, rb->body_ = nullptr;
    for (auto& b : bodies_) removeFromWorld(*b);
    bodies_.clear();
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() { return bt_->world; }

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    bt_->world.setGravity(toBt(g));
    for (auto& b : bodies_)
        if (b->kind == BodyKind::Rigid) applySettings(*b);
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    applyRigidSettings();
    checkShapes();
    flush();
    syncBodies();
    for (auto& b : bodies_)
        if (btRigidBody* r = b->rigid()) b->preStepVelocity = toVec3(r->getLinearVelocity());
    bt_->world.stepSimulation(dt, 0);
    writeBack();
    syncFollowers();
    const auto contactEvents = contacts_->update(bt_->dispatcher);
    const auto triggerEvents = probeTriggers(bodies_, *query_);
    deliverContactEvents(contactEvents);
    deliverTriggerEvents(triggerEvents);
}

void PhysicsWorld::applyRigidSettings() {
    for (Rigidbody* rb : rigidbodies_) {
        PhysicsBody* b = rb->body_;
        if (!b || b->compoundDirty) continue;
        if (rb->isKinematic != b->kinematic) {
            // Kinematic and dynamic bodies sit in different broadphase groups.
            removeFromWorld(*b);
            releaseJoints(*b);
            applySettings(*b);
            addToWorld(*b);
            dirty_ = true;
        } else if (rb->mass != b->appliedMass || rb->drag != b->appliedDrag || rb->angularDrag != b->appliedAngularDrag ||
                   rb->useGravity != b->appliedGravity) {
            applySettings(*b);
        }
    }
}

// Field edits (radius, size, trigger flag) rebuild what they change.
void PhysicsWorld::checkShapes() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        PhysicsBody* b = c.body_;
        if (!b) {
            if (c.shapeParams() != c.builtParams_) dirty_ = true; // values that made no shape may make one now
        } else if (c.isTrigger != c.placedTrigger_) {
            detach(c); // placed again by the flush
            dirty_ = true;
        } else if (c.shapeParams() != c.builtParams_) {
            rebuildCollider(c);
        } else if (c.center != c.placedCenter_) {
            c.placedCenter_ = c.center;
            if (b->compoundKind()) {
                b->compoundDirty = true;
                dirty_ = true;
            } else {
                b->synced = Mat4(0.0f); // posed again by the sync that follows
            }
        }
    }
}

void PhysicsWorld::syncBodies() {
    for (auto& owned : bodies_) {
        PhysicsBody& b = *owned;
        if (!b.inWorld) continue;
        if (b.kind == BodyKind::Group)
            syncGroup(b);
        else if (b.kind != BodyKind::Rigid)
            syncLone(b);
        else if (b.kinematic)
            syncKinematic(b);
        else
            syncDynamic(b);
    }
}

void PhysicsWorld::syncTransforms() {
    flush();
    for (auto& b : bodies_) {
        if (!b->inWorld || b->kind == BodyKind::Rigid) continue;
        if (b->kind == BodyKind::Group)
            syncGroup(*b);
        else
            syncLone(*b);
    }
}

void PhysicsWorld::syncLone(PhysicsBody& b) {
    Collider& c = *b.colliders.front();
    const Transform& t = c.transform();
    // Nothing here or above has moved since the last pose; a reset pose (all zeros) forces one.
    // Most lone bodies are level geometry that never moves.
    if (t.worldVersion() == b.syncedVersion && b.synced[3][3] == 1.0f) return;
    const Mat4& m = t.localToWorld();
    b.syncedVersion = t.worldVersion();
    if (m == b.synced) return;
    b.synced = m;
    const Vec3 scale = matrixScale(m);
    if (!sameScale(scale, c.builtScale_)) {
        // Scale is baked into the shape. Shapes of primitives are always buildable; a mesh that
        // was buildable stays so, so the old shape is only ever replaced by a new one.
        if (std::unique_ptr<PhysicsShape> shape = c.buildShape(scale); shape && shape->shape) {
            removeFromWorld(b);
            b.object->setCollisionShape(shape->shape.get());
            c.shape_ = std::move(shape);
            c.builtScale_ = scale;
            addToWorld(b);
        }
    }
    const btTransform pose = unscaledPose(m, scale, c.center);
    b.object->setWorldTransform(pose);
    b.object->setInterpolationWorldTransform(pose);
    bt_->world.updateSingleAabb(b.object.get());
}

// movePosition / moveRotation asked since the last step: they land on the transform now.
void PhysicsWorld::applyMoveTargets(Rigidbody& rb) {
    if (rb.targetPosition_) rb.transform().setPosition(*rb.targetPosition_);
    if (rb.targetRotation_) rb.transform().setRotation(*rb.targetRotation_);
    rb.targetPosition_.reset();
    rb.targetRotation_.reset();
}

void PhysicsWorld::syncKinematic(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    applyMoveTargets(rb);

    // Children of a kinematic body may be animated: their shapes follow.
    const Mat4& m = rb.transform().localToWorld();
    const bool childMoved = refreshChildren(b, m);
    if (m == b.synced && !childMoved) return;
    b.synced = m;
    // Bullet derives the kinematic velocity from the last pose and this one.
    b.object->setWorldTransform(b.poseFromTransform());
    bt_->world.updateSingleAabb(b.object.get());
}

// A group follows its root like static geometry; its children move within it when animated.
void PhysicsWorld::syncGroup(PhysicsBody& b) {
    const Mat4& m = b.root->localToWorld();
    const bool childMoved = refreshChildren(b, m);
    if (m == b.synced && !childMoved) return;
    b.synced = m;
    const btTransform pose = framePose(m);
    b.object->setWorldTransform(pose);
    b.object->setInterpolationWorldTransform(pose);
    bt_->world.updateSingleAabb(b.object.get());
}

// Compound children whose place in the body changed take the new one (those carried along by
// the body keep theirs); true when any did. `m` is the matrix the body's frame comes from.
bool PhysicsWorld::refreshChildren(PhysicsBody& b, const Mat4& m) {
    const bool bodyMoved = m != b.synced;
    const Transform& body = b.transform();
    // The body's scale spaces its children out: when it changes, every place is worked out again.
    const Vec3 scale = matrixScale(m);
    const bool rescaled = !sameScale(scale, b.frameScale);
    b.frameScale = scale;
    std::optional<btTransform> frame;
    bool changed = false;
    for (std::size_t i = 0; i < b.colliders.size(); ++i) {
        const Transform& child = b.colliders[i]->transform();
        const std::uint64_t chain = chainVersion(child, body);
        if (!rescaled && chain != 0 && chain == b.childChain[i]) continue; // carried along by the body, or still
        b.childChain[i] = chain;
        const Mat4& mc = child.localToWorld();
        if (mc == b.childPoses[i] && !bodyMoved) continue;
        b.childPoses[i] = mc;
        if (!sameScale(matrixScale(mc), b.colliders[i]->builtScale_)) {
            // Scale is baked into the shape: the compound is built again at the next flush.
            b.compoundDirty = true;
            dirty_ = true;
        }
        if (!frame) frame = framePose(m);
        btTransform local = childPose(*b.colliders[i], *frame);
        local.setOrigin(local.getOrigin() - toBt(b.centerOfMass));
        if (samePose(local, b.childLocal[i])) continue;
        b.childLocal[i] = local;
        b.compound->updateChildTransform(static_cast<int>(i), local, false);
        changed = true;
    }
    if (changed) b.compound->recalculateLocalAabb();
    return changed;
}

void PhysicsWorld::syncDynamic(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    applyMoveTargets(rb);
    const Mat4& m = rb.transform().localToWorld();
    if (m == b.synced) return;
    // Someone moved the transform since the last write-back: teleport, keeping the velocity.
    b.synced = m;
    const btTransform pose = b.poseFromTransform();
    b.object->setWorldTransform(pose);
    b.object->setInterpolationWorldTransform(pose);
    b.object->activate(true);
    bt_->world.updateSingleAabb(b.object.get());
}

void PhysicsWorld::writeBack() {
    for (PhysicsBody* b : rigidOrder_) {
        if (!b->inWorld || b->kinematic || !b->object->isActive()) continue;
        const btTransform& t = b->object->getWorldTransform();
        const Quat rotation = glm::normalize(toQuat(t.getRotation()));
        b->rigidbody->transform().setPositionAndRotation(toVec3(t.getOrigin()) - rotation * b->centerOfMass, rotation);
    }
    // Read back only once every body is placed: children's matrices depend on their parents'.
    for (PhysicsBody* b : rigidOrder_)
        if (b->inWorld && !b->kinematic) b->synced = b->rigidbody->transform().localToWorld();
}

// Triggers and meshes that hang under a rigid body follow it after the step.
void PhysicsWorld::syncFollowers() {
    for (auto& b : bodies_)
        if (b->inWorld && b->kind != BodyKind::Rigid && b->rigidbody) syncLone(*b);
}

// ---- building -------------------------------------------------------------------------------

void PhysicsWorld::flush() {
    if (!dirty_) return;
    for (Rigidbody* rb : rigidbodies_)
        if (!rb->body_) createRigidBody(*rb);
    // Colliders under a rigid body that came or went may have a new owner.
    std::unordered_set<const Collider*> again;
    for (const Ref<GameObject>& changed : ownerChanges_)
        if (GameObject* g = changed.get()) collectColliders(g->transform(), again);
    ownerChanges_.clear();
    std::vector<Collider*> loose;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (!colliders_[i]->body_ || again.count(colliders_[i])) place(*colliders_[i], loose);
    placeLoose(loose);
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& b = *bodies_[i];
        if (!b.compoundDirty) continue;
        if (b.kind == BodyKind::Rigid) rebuildCompound(b);
        if (b.kind == BodyKind::Group) rebuildGroup(b);
    }
    std::vector<PhysicsBody*> empty;
    for (auto& b : bodies_)
        if (b->kind == BodyKind::Group && b->colliders.empty()) empty.push_back(b.get());
    for (PhysicsBody* b : empty) destroyBody(*b);
    connectJoints();
    orderRigidBodies();
    dirty_ = false; // everything pending was built just now
}

void PhysicsWorld::collectColliders(const Transform& t, std::unordered_set<const Collider*>& out) const {
    for (const auto& component : t.gameObject().components())
        if (auto* c = dynamic_cast<const Collider*>(component.get()); c && c->world_ == this) out.insert(c);
    for (const Transform* child : t.children()) collectColliders(*child, out);
}

Rigidbody* PhysicsWorld::ownerOf(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->world_ == this) return rb;
    return nullptr;
}

void PhysicsWorld::place(Collider& c, std::vector<Collider*>& loose) {
    // Values that make no shape (an empty mesh) leave the collider waiting, out of every body.
    if (!ensureShape(c, matrixScale(c.transform().localToWorld()))) {
        detach(c);
        return;
    }
    Rigidbody* owner = ownerOf(c);
    const bool character = dynamic_cast<CharacterController*>(&c) != nullptr;
    c.placedTrigger_ = c.isTrigger;
    if (!c.isTrigger && !character && !c.concave() && !owner) {
        // Solid geometry of its own: a group or a lone body, chosen with the rest of its hierarchy.
        if (PhysicsBody* b = c.body_;
            b && (b->kind == BodyKind::Static || b->kind == BodyKind::Group) && b->root == groupRootOf(c))
            return;
        detach(c);
        loose.push_back(&c);
        return;
    }
    if (c.isTrigger || character || c.concave() || !owner) {
        const BodyKind kind = c.isTrigger ? BodyKind::Trigger : character ? BodyKind::Character : BodyKind::Static;
        if (PhysicsBody* b = c.body_; b && b->kind == kind) {
            if (b->rigidbody != owner) forget(b->eventKey());
            b->rigidbody = owner;
            c.attached_ = owner;
            return;
        }
        detach(c);
        createLoneBody(c, kind, owner);
        return;
    }
    PhysicsBody* target = owner->body_;
    if (c.body_ == target) return;
    detach(c);
    target->colliders.push_back(&c);
    target->compoundDirty = true;
    c.body_ = target;
    c.attached_ = owner;
    c.childIndex_ = static_cast<int>(target->colliders.size()) - 1;
    dirty_ = true;
}

void PhysicsWorld::detach(Collider& c) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    c.body_ = nullptr;
    c.attached_ = nullptr;
    c.childIndex_ = -1;
    if (!b->compoundKind()) {
        forget(b->eventKey());
        destroyBody(*b);
        return;
    }
    if (b->kind == BodyKind::Group) forget(b->eventKey(&c));
    // The compound is rebuilt at the next flush; until then it must not refer to this shape.
    if (c.shape_ && c.shape_->shape) b->compound->removeChildShape(c.shape_->shape.get());
    std::erase(b->colliders, &c);
    for (std::size_t i = 0; i < b->colliders.size(); ++i) b->colliders[i]->childIndex_ = static_cast<int>(i);
    b->compoundDirty = true;
    dirty_ = true;
    if (b->kind == BodyKind::Group && b->colliders.empty()) destroyBody(*b);
}

// Lone solid colliders are grouped by the top of their chain of collider-bearing objects (the
// bones of a character), so that a hierarchy moving as one is one body.
Transform* PhysicsWorld::groupRootOf(const Collider& c) const {
    Transform* root = &c.transform();
    for (Transform* t = root->parent(); t && carriesCollider(*t); t = t->parent()) root = t;
    return root;
}

bool PhysicsWorld::carriesCollider(const Transform& t) const {
    for (const auto& component : t.gameObject().components())
        if (auto* c = dynamic_cast<const Collider*>(component.get()); c && c->world_ == this) return true;
    return false;
}

// Colliders waiting for a body of their own, in order of enabling: a hierarchy that already has
// a group joins it, one with several colliders makes one, a single collider stays lone.
void PhysicsWorld::placeLoose(const std::vector<Collider*>& loose) {
    std::vector<std::pair<Transform*, std::vector<Collider*>>> hierarchies;
    std::unordered_map<const Transform*, std::size_t> index;
    for (Collider* c : loose) {
        Transform* root = groupRootOf(*c);
        auto [it, added] = index.try_emplace(root, hierarchies.size());
        if (added) hierarchies.emplace_back(root, std::vector<Collider*>{});
        hierarchies[it->second].second.push_back(c);
    }
    for (auto& [root, members] : hierarchies) {
        PhysicsBody* group = nullptr;
        if (auto it = groups_.find(root); it != groups_.end()) group = it->second;
        if (!group && members.size() == 1) {
            createLoneBody(*members.front(), BodyKind::Static, nullptr);
            if (PhysicsBody* b = members.front()->body_) b->root = root;
            continue;
        }
        if (!group) group = &createGroup(*root);
        for (Collider* c : members) {
            group->colliders.push_back(c);
            c->body_ = group;
            c->attached_ = nullptr;
            c->childIndex_ = static_cast<int>(group->colliders.size()) - 1;
        }
        group->compoundDirty = true;
    }
}

PhysicsBody& PhysicsWorld::createGroup(Transform& root) {
    auto owned = std::make_unique<PhysicsBody>(BodyKind::Group, nullptr);
    PhysicsBody& b = *owned;
    b.root = &root;
    b.compound = std::make_unique<btCompoundShape>(false, 0);
    b.object = std::make_unique<btCollisionObject>();
    b.object->setCollisionShape(&bt_->placeholder);
    b.object->setUserPointer(&b);
    b.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    b.object->setActivationState(ISLAND_SLEEPING);
    b.compoundDirty = true;
    groups_[&root] = &b;
    bodies_.push_back(std::move(owned));
    return b;
}

void PhysicsWorld::rebuildGroup(PhysicsBody& b) {
    removeFromWorld(b);
    std::vector<Collider*> kept;
    for (Collider* c : b.colliders) {
        if (ensureShape(*c, matrixScale(c->transform().localToWorld()))) {
            kept.push_back(c);
        } else {
            c->body_ = nullptr;
            c->childIndex_ = -1;
        }
    }
    b.colliders = kept;
    const Mat4& m = b.root->localToWorld();
    const btTransform frame = framePose(m);
    // Small groups (a character's zones) are faster walked in a row than through a tree.
    auto compound = std::make_unique<btCompoundShape>(kept.size() > 8, static_cast<int>(kept.size()));
    b.childPoses.assign(kept.size(), Mat4(0.0f));
    b.childLocal.assign(kept.size(), btTransform::getIdentity());
    b.childChain.assign(kept.size(), 0);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Collider& c = *kept[i];
        c.placedCenter_ = c.center;
        c.childIndex_ = static_cast<int>(i);
        b.childLocal[i] = childPose(c, frame);
        b.childPoses[i] = c.transform().localToWorld();
        b.childChain[i] = chainVersion(c.transform(), *b.root);
        compound->addChildShape(b.childLocal[i], c.shape_->shape.get());
    }
    b.object->setCollisionShape(kept.empty() ? static_cast<btCollisionShape*>(&bt_->placeholder) : compound.get());
    b.compound = std::move(compound);
    b.compoundDirty = false;
    b.synced = m;
    b.frameScale = matrixScale(m);
    b.object->setWorldTransform(frame);
    b.object->setInterpolationWorldTransform(frame);
    if (!kept.empty()) addToWorld(b);
}

bool PhysicsWorld::ensureShape(Collider& c, Vec3 scale) {
    const Collider::ShapeParams params = c.shapeParams();
    if (c.shapeTried_ && params == c.builtParams_ && sameScale(scale, c.builtScale_)) return c.shape_ != nullptr;
    std::unique_ptr<PhysicsShape> old = std::move(c.shape_);
    c.shape_ = c.buildShape(scale);
    c.builtParams_ = params;
    c.builtScale_ = scale;
    c.shapeTried_ = true;
    if (c.shape_ && !c.shape_->shape) c.shape_.reset();
    if (old && old->shape) letGo(c, *old->shape);
    return c.shape_ != nullptr;
}

// The body built from a collider's old shape stops referring to it before it is freed: a
// compound drops the child and is rebuilt at this flush, a lone object takes the new shape (or,
// when there is none, leaves the world until its caller detaches it).
void PhysicsWorld::letGo(Collider& c, btCollisionShape& old) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    if (b->compoundKind()) {
        b->compound->removeChildShape(&old);
        b->compoundDirty = true;
        dirty_ = true;
        return;
    }
    if (b->object->getCollisionShape() != &old) return;
    removeFromWorld(*b);
    b->object->setCollisionShape(c.shape_ ? c.shape_->shape.get() : &bt_->placeholder);
    if (c.shape_) {
        b->synced = Mat4(0.0f); // posed again at the next sync
        addToWorld(*b);
    }
}

void PhysicsWorld::createLoneBody(Collider& c, BodyKind kind, Rigidbody* owner) {
    const Mat4& m = c.transform().localToWorld();
    if (!ensureShape(c, matrixScale(m))) return;
    auto owned = std::make_unique<PhysicsBody>(kind, owner);
    PhysicsBody& b = *owned;
    b.colliders = {&c};
    c.placedCenter_ = c.center;
    b.object = std::make_unique<btCollisionObject>();
    b.object->setCollisionShape(c.shape_->shape.get());
    b.object->setUserPointer(&b);
    if (kind == BodyKind::Character) {
        b.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        b.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        const int noResponse = kind == BodyKind::Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        b.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | noResponse);
        b.object->setActivationState(ISLAND_SLEEPING);
    }
    b.synced = m;
    const btTransform pose = b.poseFromTransform();
    b.object->setWorldTransform(pose);
    b.object->setInterpolationWorldTransform(pose);
    c.body_ = &b;
    c.attached_ = owner;
    c.childIndex_ = -1;
    bodies_.push_back(std::move(owned));
    addToWorld(b);
}

void PhysicsWorld::createRigidBody(Rigidbody& rb) {
    auto owned = std::make_unique<PhysicsBody>(BodyKind::Rigid, &rb);
    PhysicsBody& b = *owned;
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &bt_->placeholder, btVector3(1, 1, 1));
    b.object = std::make_unique<btRigidBody>(info);
    b.object->setUserPointer(&b);
    b.compoundDirty = true;
    rb.body_ = &b;
    bodies_.push_back(std::move(owned));
}

void PhysicsWorld::rebuildCompound(PhysicsBody& b) {
    removeFromWorld(b);
    releaseJoints(b);
    btRigidBody& body = *b.rigid();
    const Mat4& m = b.rigidbody->transform().localToWorld();
    const btTransform frame = framePose(m);

    // Colliders whose values make no shape wait outside until they do.
    std::vector<Collider*> kept;
    for (Collider* c : b.colliders) {
        if (ensureShape(*c, matrixScale(c->transform().localToWorld()))) {
            kept.push_back(c);
        } else {
            c->body_ = nullptr;
            c->attached_ = nullptr;
            c->childIndex_ = -1;
        }
    }
    b.colliders = kept;

    std::vector<btTransform> poses;
    Vec3 weighted(0);
    float volume = 0;
    for (Collider* c : b.colliders) {
        c->placedCenter_ = c->center;
        poses.push_back(childPose(*c, frame));
        const float v = std::max(c->shape_->volume, 1e-9f);
        weighted += toVec3(poses.back().getOrigin()) * v;
        volume += v;
    }
    b.centerOfMass = volume > 0 ? weighted / volume : Vec3(0);
    b.frameScale = matrixScale(m);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
    b.childPoses.assign(b.colliders.size(), Mat4(0.0f));
    b.childLocal.assign(b.colliders.size(), btTransform::getIdentity());
    b.childChain.assign(b.colliders.size(), 0);
    for (std::size_t i = 0; i < b.colliders.size(); ++i) {
        btTransform local = poses[i];
        local.setOrigin(local.getOrigin() - toBt(b.centerOfMass));
        compound->addChildShape(local, b.colliders[i]->shape_->shape.get());
        b.colliders[i]->childIndex_ = static_cast<int>(i);
        b.childPoses[i] = b.colliders[i]->transform().localToWorld();
        b.childLocal[i] = local;
        b.childChain[i] = chainVersion(b.colliders[i]->transform(), b.rigidbody->transform());
    }
    body.setCollisionShape(b.colliders.empty() ? static_cast<btCollisionShape*>(&bt_->placeholder) : compound.get());
    b.compound = std::move(compound);
    b.compoundDirty = false;
    applySettings(b);

    b.synced = m;
    const btTransform pose = b.poseFromTransform();
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    addToWorld(b);
}

void PhysicsWorld::applySettings(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.rigid();
    const float mass = std::clamp(finiteOr(rb.mass, 1.0f), 1e-4f, 1e7f);
    b.kinematic = rb.isKinematic;
    if (b.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(1, 1, 1);
        if (!b.colliders.empty()) b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
        // Small fast bodies (shells, limbs) are swept rather than stepped through walls.
        if (!b.colliders.empty()) {
            btVector3 lo, hi;
            b.compound->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 half = (hi - lo) * 0.5f;
            const float smallest = float(std::min({half.x(), half.y(), half.z()}));
            body.setCcdMotionThreshold(smallest);
            body.setCcdSweptSphereRadius(smallest * 0.8f);
        }
    }
    body.updateInertiaTensor();
    const float drag = std::max(0.0f, finiteOr(rb.drag, 0.0f)), angular = std::max(0.0f, finiteOr(rb.angularDrag, 0.0f));
    body.setDamping(1.0f - std::exp(-drag), 1.0f - std::exp(-angular));
    // Gravity is set per body, so sleeping bodies follow a change of the world's gravity too.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity && !b.kinematic ? toBt(gravity_) : btVector3(0, 0, 0));
    b.appliedMass = rb.mass;
    b.appliedDrag = rb.drag;
    b.appliedAngularDrag = rb.angularDrag;
    b.appliedGravity = rb.useGravity;
}

void PhysicsWorld::addToWorld(PhysicsBody& b) {
    if (b.inWorld) return;
    switch (b.kind) {
    case BodyKind::Rigid:
        if (b.colliders.empty())
            bt_->world.addRigidBody(b.rigid(), 0, 0);
        else if (b.kinematic)
            bt_->world.addRigidBody(b.rigid(), kGroupFixed, kGroupDynamic);
        else
            bt_->world.addRigidBody(b.rigid(), kGroupDynamic, kGroupDynamic | kGroupFixed);
        break;
    case BodyKind::Trigger:
        bt_->world.addCollisionObject(b.object.get(), kGroupTrigger, 0);
        break;
    case BodyKind::Static:
    case BodyKind::Character:
    case BodyKind::Group:
        bt_->world.addCollisionObject(b.object.get(), kGroupFixed, kGroupDynamic);
        break;
    }
    b.inWorld = true;
}

void PhysicsWorld::removeFromWorld(PhysicsBody& b) {
    if (!b.inWorld) return;
    if (b.kind == BodyKind::Rigid)
        bt_->world.removeRigidBody(b.rigid());
    else
        bt_->world.removeCollisionObject(b.object.get());
    b.inWorld = false;
}

void PhysicsWorld::destroyBody(PhysicsBody& b) {
    if (b.kind == BodyKind::Group) groups_.erase(b.root);
    removeFromWorld(b);
    releaseJoints(b);
    std::erase(rigidOrder_, &b);
    std::erase_if(bodies_, [&](const std::unique_ptr<PhysicsBody>& p) { return p.get() == &b; });
}

void PhysicsWorld::releaseJoints(const PhysicsBody& b) {
    for (CharacterJoint* j : joints_)
        if (j->references(b)) {
            j->release();
            dirty_ = true;
        }
}

void PhysicsWorld::connectJoints() {
    for (CharacterJoint* j : joints_) {
        if (j->connected()) continue;
        Rigidbody* own = j->gameObject().getComponent<Rigidbody>();
        Rigidbody* other = j->connectedBody.get();
        if (!own || !own->body_ || !own->body_->inWorld || own == other) continue;
        if (other && (!other->body_ || !other->body_->inWorld)) continue;
        j->connect(bt_->world, *own->body_, other ? other->body_ : nullptr);
    }
}

void PhysicsWorld::forget(std::uint64_t key) {
    contacts_->forget(key);
    for (auto& b : bodies_)
        if (b->kind == BodyKind::Trigger) std::erase(b->inside, key);
}

void PhysicsWorld::orderRigidBodies() {
    rigidOrder_.clear();
    for (auto& b : bodies_)
        if (b->kind == BodyKind::Rigid) rigidOrder_.push_back(b.get());
    std::stable_sort(rigidOrder_.begin(), rigidOrder_.end(), [](const PhysicsBody* a, const PhysicsBody* b) {
        return depthOf(a->rigidbody->transform()) < depthOf(b->rigidbody->transform());
    });
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    colliders_.push_back(&c);
    dirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.world_ != this) return;
    detach(c);
    std::erase(colliders_, &c);
    c.world_ = nullptr;
    c.shape_.reset();
    c.shapeTried_ = false;
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    c.shapeTried_ = false; // built again from the current values
    PhysicsBody* b = c.body_;
    if (!b || b->compoundKind()) {
        if (b) b->compoundDirty = true;
        dirty_ = true; // at the next flush
        return;
    }
    if (!ensureShape(c, matrixScale(c.transform().localToWorld()))) {
        detach(c);
        return;
    }
    syncLone(*b);
}

void PhysicsWorld::colliderMoved(Collider& c) {
    if (c.body_ && !c.body_->compoundKind() && c.body_->inWorld) syncLone(*c.body_);
}

void PhysicsWorld::addRigidbody(Rigidbody& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    rigidbodies_.push_back(&rb);
    ownerChanges_.emplace_back(&rb.gameObject());
    dirty_ = true;
}

void PhysicsWorld::removeRigidbody(Rigidbody& rb) {
    if (rb.world_ != this) return;
    std::erase(rigidbodies_, &rb);
    rb.world_ = nullptr;
    PhysicsBody* b = rb.body_;
    rb.body_ = nullptr;
    ownerChanges_.emplace_back(&rb.gameObject());
    dirty_ = true;
    if (!b) return;
    forget(b->eventKey());
    for (Collider* c : b->colliders) c->body_ = nullptr, c->attached_ = nullptr, c->childIndex_ = -1;
    for (auto& other : bodies_)
        if (other.get() != b && other->rigidbody == &rb) {
            other->rigidbody = nullptr;
            other->colliders.front()->attached_ = nullptr;
        }
    destroyBody(*b);
}

void PhysicsWorld::addJoint(CharacterJoint& joint) {
    if (joint.world_) return;
    joint.world_ = this;
    joints_.push_back(&joint);
    dirty_ = true;
}

void PhysicsWorld::removeJoint(CharacterJoint& joint) {
    if (joint.world_ != this) return;
    joint.release();
    std::erase(joints_, &joint);
    joint.world_ = nullptr;
}

// ---- queries --------------------------------------------------------------------------------

namespace {

// The far end of a ray, or nothing for a ray that cannot hit (no direction, no length).
std::optional<Vec3> rayEnd(Vec3 origin, Vec3 direction, float maxDistance) {
    const float length2 = glm::dot(direction, direction);
    if (!(length2 > 1e-12f) || !std::isfinite(length2) || !(maxDistance > 0) || !isFinite(origin)) return std::nullopt;
    return origin + direction / std::sqrt(length2) * std::min(maxDistance, kMaxRayDistance);
}

// What a character bumps into: solid geometry that does not give way, outside its own hierarchy.
ProbeFilter characterFilter(const Transform& self) {
    ProbeFilter f;
    f.body = [&self](const PhysicsBody& b) {
        // A compound entirely inside the character's hierarchy is passed over before any test.
        if (b.kind == BodyKind::Group) return !b.root->isChildOf(self);
        if (b.kind == BodyKind::Rigid) return b.kinematic && !b.rigidbody->transform().isChildOf(self);
        return b.kind == BodyKind::Static || b.kind == BodyKind::Character;
    };
    f.collider = [&self](const Collider& c) { return !c.isTrigger && !c.transform().isChildOf(self); };
    return f;
}

} // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                                QueryTriggers triggers) {
    flush();
    const auto to = rayEnd(origin, direction, maxDistance);
    if (!to) return std::nullopt;
    auto hits = query_->ray(origin, *to, layerMask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                                 QueryTriggers triggers) {
    flush();
    const auto to = rayEnd(origin, direction, maxDistance);
    if (!to) return {};
    return query_->ray(origin, *to, layerMask, triggers, true);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, unsigned layerMask, QueryTriggers triggers) {
    flush();
    if (!(radius > 0) || !std::isfinite(radius) || !isFinite(center)) return {};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    const bool withTriggers = triggers == QueryTriggers::Collide;
    ProbeFilter filter;
    filter.body = [withTriggers](const PhysicsBody& b) { return withTriggers || b.kind != BodyKind::Trigger; };
    filter.collider = [&](const Collider& c) {
        return ((layerMask >> (c.gameObject().layer() & 31)) & 1u) && (withTriggers || !c.isTrigger);
    };
    std::vector<Collider*> found;
    for (const ProbeContact& contact : query_->contacts(probe, filter))
        if (std::find(found.begin(), found.end(), contact.collider) == found.end()) found.push_back(contact.collider);
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
    return found;
}

std::optional<SweepHit> PhysicsWorld::sweepCapsule(float radius, float cylinder, Vec3 from, Vec3 to, const Transform& self) {
    flush();
    const btCapsuleShape capsule(radius, cylinder);
    return query_->sweep(capsule, from, to, characterFilter(self), nearbySelf_ == &self ? nearby_.get() : nullptr);
}

std::vector<ProbeContact> PhysicsWorld::capsuleContacts(float radius, float cylinder, Vec3 at, const Transform& self) {
    flush();
    btCapsuleShape capsule(radius, cylinder);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(at)));
    return query_->contacts(probe, characterFilter(self), nearbySelf_ == &self ? nearby_.get() : nullptr);
}

void PhysicsWorld::gatherAround(Vec3 lo, Vec3 hi, const Transform& self) {
    flush();
    if (!nearby_) nearby_ = std::make_unique<Nearby>();
    query_->gather(*nearby_, lo, hi, characterFilter(self));
    nearbySelf_ = &self;
}

} // namespace engine
