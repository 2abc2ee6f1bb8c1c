/*
 * Compares the current Bullet manifolds with the pairs kept from the previous update and returns
 * an event for each pair that has just begun to touch. The new set is built from scratch and
 * replaces touching_, so a pair not seen again is dropped and can report later.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

#include <algorithm>

namespace engine {

namespace {

// The contact index names a child only in a compound; on a triangle mesh it is a triangle.
Collider* colliderAtPoint(const PhysicsBody& body, int index) { return body.colliderAt(body.compoundKind() ? index : 0); }

} // namespace

std::vector<ContactEvent> ContactTracker::update(btDispatcher& dispatcher) {
    std::unordered_set<Pair, PairHash> now;
    std::vector<ContactEvent> events;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const PhysicsBody* a = bodyOf(m->getBody0());
        const PhysicsBody* b = bodyOf(m->getBody1());
        if (!a || !b || a->kind == BodyKind::Trigger || b->kind == BodyKind::Trigger) continue;
        int deepest = 0;
        for (int p = 1; p < points; ++p)
            if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
        const btManifoldPoint& cp = m->getContactPoint(deepest);
        // A manifold is between two shapes: of a compound, one child.
        Collider* ca = colliderAtPoint(*a, cp.m_index0);
        Collider* cb = colliderAtPoint(*b, cp.m_index1);
        if (!ca || !cb) continue;
        const std::uint64_t ka = a->eventKey(ca), kb = b->eventKey(cb);
        if (ka == kb) continue;
        // Sorting the keys makes (7,3) and (3,7) the same pair.
        const Pair key = std::minmax(ka, kb);
        if (now.count(key)) continue;

        const bool was = touching_.count(key) > 0;
        // At a distance of 0.015 a known pair stays touching, while a new one is not yet counted.
        if (!was && cp.getDistance() >= kContactSlop) continue;
        // Inserted before the check for old pairs, so a continuing contact survives the swap
        // below.
        now.insert(key);
        if (was) continue;
        events.push_back({Ref<Collider>(ca), Ref<Collider>(cb), toVec3(cp.getPositionWorldOnB()), toVec3(cp.m_normalWorldOnB),
                          a->preStepVelocity, b->preStepVelocity});
    }
    touching_ = std::move(now);
    return events;
}

void ContactTracker::forget(std::uint64_t key) {
    std::erase_if(touching_, [key](const Pair& p) { return p.first == key || p.second == key; });
}

} // namespace engine
