#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

// What OnCollisionEnter receives: the first contact of a new touching pair, seen from the receiver.
// The pointers are valid during the callback only.
struct Collision {
    Collider* collider = nullptr;     // the other body's collider at the contact
    GameObject* gameObject = nullptr; // that collider's object
    Rigidbody* rigidbody = nullptr;   // the other body's rigid body, if any
    Vec3 point{0, 0, 0};              // world contact point
    Vec3 normal{0, 0, 0};             // points from the other body toward the receiver
    Vec3 relativeVelocity{0, 0, 0};   // receiver's velocity minus the other's, just before the contact

    Transform& transform() const { return gameObject->transform(); }
};

} // namespace engine
