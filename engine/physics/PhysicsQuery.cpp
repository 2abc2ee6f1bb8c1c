#include "engine/physics/PhysicsQuery.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

#include <algorithm>

namespace engine {

namespace {

bool onLayers(const Collider& c, unsigned mask) { return (mask >> (c.gameObject().layer() & 31)) & 1u; }

// A compound reports the child it hit through the shape info's triangle index.
Collider* colliderOf(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const PhysicsBody* body = bodyOf(object);
    if (!body) return nullptr;
    return body->colliderAt(body->kind == BodyKind::Rigid ? (info ? info->m_triangleIndex : -1) : 0);
}

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(Vec3 from, Vec3 to, unsigned mask, QueryTriggers triggers, bool all)
        : from_(from), to_(to), mask_(mask), triggers_(triggers == QueryTriggers::Collide), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* body = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!body || (body->kind == BodyKind::Trigger && !triggers_)) return false;
        // A compound's children are checked one by one as they are hit.
        if (body->kind == BodyKind::Rigid) return !body->colliders.empty();
        return accepts(*body->colliders.front());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = colliderOf(r.m_collisionObject, r.m_localShapeInfo);
        if (!c || !accepts(*c) || (!all_ && r.m_hitFraction >= m_closestHitFraction)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const float t = float(r.m_hitFraction);
        RaycastHit hit;
        hit.point = from_ + (to_ - from_) * t;
        hit.normal = n.length2() > 0 ? toVec3(n.normalized()) : Vec3(0);
        hit.distance = glm::length(to_ - from_) * t;
        hit.collider = c;
        hit.gameObject = &c->gameObject();
        hit.rigidbody = c->attachedRigidbody();
        m_collisionObject = r.m_collisionObject;
        if (all_) {
            hits.push_back(hit);
        } else {
            m_closestHitFraction = r.m_hitFraction;
            hits.assign(1, hit);
        }
        return m_closestHitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    bool accepts(const Collider& c) const { return onLayers(c, mask_) && (triggers_ || !c.isTrigger); }

    Vec3 from_, to_;
    unsigned mask_;
    bool triggers_, all_;
};

class ProbeCallback final : public btCollisionWorld::ContactResultCallback {
public:
    ProbeCallback(const btCollisionObject& probe, const ProbeFilter& filter) : probe_(&probe), filter_(&filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* body = bodyOf(object);
        return object != probe_ && body && !body->colliders.empty() && (!filter_->body || filter_->body(*body));
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0, const btCollisionObjectWrapper* w1,
                             int, int index1) override {
        if (cp.getDistance() >= filter_->maxDistance) return 0;
        const bool probeFirst = w0->getCollisionObject() == probe_;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        PhysicsBody* body = bodyOf(other->getCollisionObject());
        if (!body) return 0;
        Collider* c = body->colliderAt(body->kind == BodyKind::Rigid ? (probeFirst ? index1 : index0) : 0);
        if (!c || (filter_->collider && !filter_->collider(*c))) return 0;
        // The manifold normal points from its second object toward its first.
        const Vec3 n = toVec3(cp.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f);
        found.push_back({c, body, toVec3(probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA()), n, float(cp.getDistance())});
        return 0;
    }

    std::vector<ProbeContact> found;

private:
    const btCollisionObject* probe_;
    const ProbeFilter* filter_;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(Vec3 direction, const ProbeFilter& filter) : direction_(direction), filter_(&filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* body = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!body || body->colliders.empty() || (filter_->body && !filter_->body(*body))) return false;
        return body->kind == BodyKind::Rigid || !filter_->collider || filter_->collider(*body->colliders.front());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* c = colliderOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!c || (filter_->collider && !filter_->collider(*c))) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() <= 0) return m_closestHitFraction;
        const Vec3 normal = toVec3(n.normalized());
        // Touching a surface while moving along it or away from it is no obstacle.
        if (glm::dot(normal, direction_) > -1e-4f) return m_closestHitFraction;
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
    RayCallback callback(from, to, layerMask, triggers, all);
    world_->rayTest(toBt(from), toBt(to), callback);
    auto hits = std::move(callback.hits);
    if (!all) return hits;
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh reports every triangle it crosses: keep each collider's nearest hit.
    std::vector<RaycastHit> unique;
    for (const RaycastHit& h : hits)
        if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; })) unique.push_back(h);
    return unique;
}

std::vector<ProbeContact> PhysicsQuery::contacts(btCollisionObject& probe, const ProbeFilter& filter) const {
    ProbeCallback callback(probe, filter);
    world_->contactTest(&probe, callback);
    return std::move(callback.found);
}

std::optional<SweepHit> PhysicsQuery::sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const ProbeFilter& filter) const {
    const Vec3 delta = to - from;
    if (glm::dot(delta, delta) < 1e-12f) return std::nullopt;
    SweepCallback callback(glm::normalize(delta), filter);
    const btQuaternion upright(0, 0, 0, 1);
    world_->convexSweepTest(&shape, btTransform(upright, toBt(from)), btTransform(upright, toBt(to)), callback, 0);
    return callback.hit;
}

} // namespace engine
