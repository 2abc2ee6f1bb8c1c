#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// One hit of a ray. The pointers are valid within the frame of the query; keep Ref<T> beyond it.
struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};  // surface normal at the point, facing the ray's origin side
    float distance = 0.0f; // from the ray's origin
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr; // the collider's object
    Rigidbody* rigidbody = nullptr;   // the rigid body the collider belongs to, if any

    Transform& transform() const { return gameObject->transform(); }
};

} // namespace engine
