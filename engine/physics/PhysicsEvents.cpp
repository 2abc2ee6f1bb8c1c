/*
 * Turns the contact and trigger pairs collected in a step into callbacks on the components of both
 * objects involved. Each event is delivered in two passes, one per side. A callback may destroy or
 * deactivate either collider, so both are checked again before each pass and the addressed object
 * before each call.
 */
#include "engine/physics/PhysicsEvents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool live(const Ref<Collider>& c) { return c && c->inPhysics(); }

// Every component of the collider's object, and of its rigid body's object when that is another
// one; disabled components too, so a callback can switch behaviour on (as in the usual engines).
template <class F> void sendToSide(Collider& collider, const Ref<Collider>& other, F&& call) {
    // Held as Ref, since a callback on the first object may destroy the second before its turn.
    std::vector<Ref<GameObject>> objects{Ref<GameObject>(&collider.gameObject())};
    if (Rigidbody* rb = collider.attachedRigidbody(); rb && &rb->gameObject() != &collider.gameObject())
        objects.emplace_back(&rb->gameObject());
    for (const Ref<GameObject>& object : objects) {
        if (!object) continue;
        // A copy of the list, because a callback that adds or removes components would break
        // iteration over the object's own list.
        std::vector<Ref<Component>> targets;
        for (const auto& c : object->components()) targets.emplace_back(c.get());
        for (const Ref<Component>& target : targets) {
            // Ends the whole delivery, so the rigid body's object is skipped as well.
            if (!live(other) || !object->activeInHierarchy()) return;
            if (Component* c = target.get()) call(*c);
        }
    }
}

Collision collisionWith(Collider& other, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
    Collision c;
    c.collider = &other;
    c.gameObject = &other.gameObject();
    c.rigidbody = other.attachedRigidbody();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relativeVelocity;
    return c;
}

} // namespace

void deliverContactEvents(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        if (!live(e.a) || !live(e.b)) continue;
        // Velocity and normal are seen from the receiver: with A at 3 and B at 1 along x, A is
        // told 2 and B is told -2.
        const Collision forA = collisionWith(*e.b, e.point, e.normalOnB, e.velocityA - e.velocityB);
        sendToSide(*e.a, e.b, [&](Component& c) { c.OnCollisionEnter(forA); });
        if (!live(e.a) || !live(e.b)) continue;
        const Collision forB = collisionWith(*e.a, e.point, -e.normalOnB, e.velocityB - e.velocityA);
        sendToSide(*e.b, e.a, [&](Component& c) { c.OnCollisionEnter(forB); });
    }
}

void deliverTriggerEvents(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        if (!live(e.trigger) || !live(e.other)) continue;
        sendToSide(*e.trigger, e.other, [&](Component& c) {
            if (live(e.other)) c.OnTriggerEnter(*e.other);
        });
        if (!live(e.trigger) || !live(e.other)) continue;
        sendToSide(*e.other, e.trigger, [&](Component& c) {
            if (live(e.trigger)) c.OnTriggerEnter(*e.trigger);
        });
    }
}

} // namespace engine
