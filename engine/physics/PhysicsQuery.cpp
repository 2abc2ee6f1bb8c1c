/*
 * Answers ray, contact and sweep queries by letting Bullet's broadphase pick candidate objects,
 * testing their shapes and mapping each hit back to an engine collider. Filters run in two stages:
 * whole bodies before the costly shape tests, then the single children of compounds once their
 * index is known. Contacts and sweeps can skip the broadphase when a list filled earlier by gather
 * covers their box. That list must come from the same filter, because its objects are not put
 * through the body test again.
 */
#include "engine/physics/PhysicsQuery.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RayShapes.h"

#include <algorithm>

namespace engine {

namespace {

// The & 31 keeps the shift within the width of the mask: layer 3 against mask 8 gives 1 and
// passes, and layer 35 is read as layer 3.
bool onLayers(const Collider& c, unsigned mask) { return (mask >> (c.gameObject().layer() & 31)) & 1u; }

// A compound sweep reports the child it hit through the shape info's triangle index.
Collider* colliderOf(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const PhysicsBody* body = bodyOf(object);
    if (!body) return nullptr;
    // A lone body has its collider at index 0. A compound hit without shape info asks for index
    // -1, and callers must be ready for null.
    return body->colliderAt(body->compoundKind() ? (info ? info->m_triangleIndex : -1) : 0);
}

// Bullet's general ray test, for the shapes without a closed form (meshes, hulls): the nearest hit.
class NearestRay final : public btCollisionWorld::RayResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // A hit at the same fraction is refused too, so the first of two equal hits stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    btVector3 normal{0, 0, 0};
};

// Walks the broadphase along the ray and tests each collider it meets; in nearest-hit mode
// every hit shortens the ray, so farther boxes of the tree are never opened.
class RayTraversal final : public btBroadphaseRayCallback {
public:
    // `from` and `to` must differ, since the direction is divided by the length. With a unit
    // direction, distances along the ray are in world units.
    RayTraversal(Vec3 from, Vec3 to, unsigned mask, QueryTriggers triggers, bool all)
        : from_(toBt(from)), to_(toBt(to)), length_((to_ - from_).length()), dir_((to_ - from_) / length_), mask_(mask),
          triggers_(triggers == QueryTriggers::Collide), all_(all) {
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse in place of a division by
            // zero.
            m_rayDirectionInverse[i] = dir_[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir_[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length_;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at distance 0, so the remaining objects skip their
        // tests.
        if (!all_ && m_lambda_max <= 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* body = bodyOf(object);
        // Returning true means carry on with the next object; a refused body does not end the
        // walk.
        if (!body || body->colliders.empty() || (body->kind == BodyKind::Trigger && !triggers_)) return true;
        if (!body->compoundKind()) {
            Collider* c = body->colliders.front();
            if (accepts(*c)) test(*c, *object->getCollisionShape(), object->getWorldTransform(), object);
            return true;
        }
        const btCompoundShape& compound = *body->compound;
        // Child i of the compound belongs to collider i; the smaller count keeps the index inside
        // both lists.
        const int children = std::min(compound.getNumChildShapes(), static_cast<int>(body->colliders.size()));
        for (int i = 0; i < children; ++i) {
            Collider* c = body->colliders[static_cast<std::size_t>(i)];
            if (accepts(*c))
                test(*c, *compound.getChildShape(i), object->getWorldTransform() * compound.getChildTransform(i), object);
        }
        return true;
    }

    void run(btBroadphaseInterface& broadphase) { broadphase.rayTest(from_, to_, *this); }

    std::vector<RaycastHit> hits;

private:
    bool accepts(const Collider& c) const { return onLayers(c, mask_) && (triggers_ || !c.isTrigger); }

    void test(Collider& c, const btCollisionShape& shape, const btTransform& pose, btCollisionObject* object) {
        // In nearest-hit mode a shape is only tested up to the best hit so far.
        const btScalar reach = all_ ? length_ : m_lambda_max;
        btScalar t = 0;
        btVector3 n;
        switch (rayShape(shape, pose, from_, dir_, reach, t, n)) {
        case RayShapeResult::Hit:
            add(c, t, n);
            break;
        case RayShapeResult::Miss:
            break;
        case RayShapeResult::Unsupported: {
            NearestRay nearest;
            // Bullet counts in fractions of the full ray: on a ray of length 10 with reach 4 the
            // limit is 0.4, and a hit at 0.25 is added at distance 2.5.
            nearest.m_closestHitFraction = reach / length_;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                            btTransform(btQuaternion::getIdentity(), to_), object, &shape, pose, nearest);
            if (nearest.hasHit()) add(c, nearest.m_closestHitFraction * length_, nearest.normal);
            break;
        }
        }
    }

    void add(Collider& c, btScalar t, const btVector3& n) {
        if (!all_ && t >= m_lambda_max) return;
        RaycastHit hit;
        hit.point = toVec3(from_ + dir_ * t);
        // A zero normal cannot be normalized, so it is passed on as zero.
        hit.normal = n.length2() > 0 ? toVec3(n.normalized()) : Vec3(0);
        hit.distance = float(t);
        hit.collider = &c;
        hit.gameObject = &c.gameObject();
        hit.rigidbody = c.attachedRigidbody();
        if (all_) {
            hits.push_back(hit);
        } else {
            // Replaces the previous best hit. Lowering m_lambda_max is what shortens the ray for
            // both the broadphase and the later tests.
            hits.assign(1, hit);
            m_lambda_max = t;
        }
    }

    btVector3 from_, to_;
    btScalar length_;
    btVector3 dir_;
    unsigned mask_;
    bool triggers_, all_;
};

// Whether a probe or sweep may meet the body at all; a compound's children are filtered one by one later.
bool wanted(const PhysicsBody* body, const ProbeFilter& filter) {
    // An empty filter function accepts everything.
    if (!body || body->colliders.empty() || (filter.body && !filter.body(*body))) return false;
    return body->compoundKind() || !filter.collider || filter.collider(*body->colliders.front());
}

// Collects the probe's contact points with accepted colliders. A collider can appear several
// times, once for each point reported, so callers wanting a set must drop duplicates.
class ProbeCallback final : public btCollisionWorld::ContactResultCallback {
public:
    ProbeCallback(const btCollisionObject& probe, const ProbeFilter& filter) : probe_(&probe), filter_(&filter) {}

    // Lone colliders the filter refuses (a character's own hit zones) never reach the narrow phase.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != probe_ && wanted(bodyOf(object), *filter_);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // With maxDistance 0, a point at -0.01 is kept and one at exactly 0 is dropped.
        if (cp.getDistance() >= filter_->maxDistance) return 0;
        // Bullet may pass the probe as either object, so the child index, the point and the sign
        // of the normal all depend on which side it is.
        const bool probeFirst = w0->getCollisionObject() == probe_;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        PhysicsBody* body = bodyOf(other->getCollisionObject());
        if (!body) return 0;
        Collider* c = body->colliderAt(body->compoundKind() ? (probeFirst ? index1 : index0) : 0);
        if (!c || (filter_->collider && !filter_->collider(*c))) return 0;
        // The manifold normal points from its second object toward its first.
        const Vec3 n = toVec3(cp.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f);
        found.push_back(
            {c, body, toVec3(probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA()), n, float(cp.getDistance())});
        return 0;
    }

    std::vector<ProbeContact> found;

private:
    const btCollisionObject* probe_;
    const ProbeFilter* filter_;
};

// Keeps the nearest hit that really blocks the motion. The direction must have unit length,
// because the facing test compares a cosine.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(Vec3 direction, const ProbeFilter& filter) : direction_(direction), filter_(&filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return wanted(bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), *filter_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* c = colliderOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        // A refused hit leaves the fraction as it was, so the sweep can still find something
        // behind it.
        if (!c || (filter_->collider && !filter_->collider(*c))) return m_closestHitFraction;
        btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() <= 0) return m_closestHitFraction;
        const Vec3 normal = toVec3(n.normalized());
        // Touching a surface while moving along it or away from it is no obstacle.
        if (glm::dot(normal, direction_) > -1e-4f) return m_closestHitFraction;
        // Shortened only after every refusal above: for a move along x, a floor with normal
        // (0,1,0) gives dot 0 and is ignored, while a wall with normal (-1,0,0) gives -1 and stops
        // it.
        m_closestHitFraction = r.m_hitFraction;
        hit = SweepHit{float(r.m_hitFraction), toVec3(r.m_hitPointLocal), normal, c};
        return m_closestHitFraction;
    }

    std::optional<SweepHit> hit;

private:
    Vec3 direction_;
    const ProbeFilter* filter_;
};

} // namespace

std::vector<RaycastHit> PhysicsQuery::ray(Vec3 from, Vec3 to, unsigned layerMask, QueryTriggers triggers, bool all) const {
    RayTraversal traversal(from, to, layerMask, triggers, all);
    traversal.run(*world_->getBroadphase());
    auto hits = std::move(traversal.hits);
    // The broadphase meets objects in no order of distance. The stable sort leaves equal distances
    // in the order they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The probe need not be in the world. Its activation state is changed during the test and put back
// afterwards.
std::vector<ProbeContact> PhysicsQuery::contacts(btCollisionObject& probe, const ProbeFilter& filter,
                                                 const Nearby* nearby) const {
    ProbeCallback callback(probe, filter);
    btVector3 lo, hi;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
    // Bullet's box-against-box test only reports when one side is awake: a resting probe (a
    // trigger) would miss every box of a resting compound (a character's hit zones).
    const int state = probe.getActivationState();
    probe.forceActivationState(ACTIVE_TAG);
    // The list only serves when its box contains the probe's whole box; otherwise objects outside
    // it would be missed, and the full world is tested.
    if (!nearby || !nearby->covers(toVec3(lo), toVec3(hi))) {
        world_->contactTest(&probe, callback);
    } else {
        for (btCollisionObject* object : nearby->objects) {
            // An object taken out of the world since the gathering has no broadphase proxy and is
            // skipped.
            const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            if (proxy && TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax))
                world_->contactPairTest(&probe, object, callback);
        }
    }
    // Forced, because the plain setter refuses to leave some states.
    probe.forceActivationState(state);
    return std::move(callback.found);
}

std::optional<SweepHit> PhysicsQuery::sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const ProbeFilter& filter,
                                            const Nearby* nearby) const {
    const Vec3 delta = to - from;
    // Moves shorter than about 1e-6 hit nothing; normalizing a zero move would give NaN.
    if (glm::dot(delta, delta) < 1e-12f) return std::nullopt;
    SweepCallback callback(glm::normalize(delta), filter);
    const btQuaternion upright(0, 0, 0, 1);
    const btTransform start(upright, toBt(from)), end(upright, toBt(to));
    btVector3 lo, hi, lo2, hi2;
    shape.getAabb(start, lo, hi);
    shape.getAabb(end, lo2, hi2);
    // Box around the whole path: with start 0..1 and end 4..5 on an axis, it becomes 0..5.
    lo.setMin(lo2);
    hi.setMax(hi2);
    if (!nearby || !nearby->covers(toVec3(lo), toVec3(hi))) {
        world_->convexSweepTest(&shape, start, end, callback, 0);
        return callback.hit;
    }
    // One callback serves all objects, so its fraction shrinks from one to the next and the
    // nearest hit wins whatever their order.
    for (btCollisionObject* object : nearby->objects) {
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (proxy && TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax))
            btCollisionWorld::objectQuerySingle(&shape, start, end, object, object->getCollisionShape(),
                                                object->getWorldTransform(), callback, 0);
    }
    return callback.hit;
}

// Replaces the earlier content of `out`. The list holds plain pointers and owns nothing, so it
// must not be used once one of its objects is destroyed.
void PhysicsQuery::gather(Nearby& out, Vec3 lo, Vec3 hi, const ProbeFilter& filter) const {
    struct Collect final : btBroadphaseAabbCallback {
        const ProbeFilter* filter;
        std::vector<btCollisionObject*>* objects;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // The body filter is applied here, as the pair tests run over the list do not ask
            // needsCollision. Children of compounds are still filtered at each hit.
            if (wanted(bodyOf(object), *filter)) objects->push_back(object);
            return true;
        }
    } collect;
    out.lo = lo;
    out.hi = hi;
    out.objects.clear();
    collect.filter = &filter;
    collect.objects = &out.objects;
    world_->getBroadphase()->aabbTest(toBt(lo), toBt(hi), collect);
}

} // namespace engine
