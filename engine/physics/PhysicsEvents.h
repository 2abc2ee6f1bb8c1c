#pragma once
// Contact and trigger events gathered after a physics step and delivered once Bullet is done
// (internal to engine/physics).

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Collider;

struct ContactEvent {
    Ref<Collider> a, b;
    Vec3 point{0, 0, 0};
    Vec3 normalOnB{0, 0, 0}; // points from b toward a
    Vec3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

struct TriggerEvent {
    Ref<Collider> trigger;
    Ref<Collider> other;
};

// OnCollisionEnter to both sides of each event, OnTriggerEnter to the trigger's side and then
// the entering side. A side whose collider has left physics meanwhile (deactivated, destroyed)
// receives nothing, nor does the other side about it.
void deliverContactEvents(const std::vector<ContactEvent>& events);
void deliverTriggerEvents(const std::vector<TriggerEvent>& events);

} // namespace engine
