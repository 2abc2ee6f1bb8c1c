/*
 * Creates named objects with a layer, a world position and one collider, ready for a test to add a
 * rigid body or other components.
 */
#pragma once
// Small scene builders for the physics tests.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>

namespace physicstest {

using namespace engine;

inline GameObject* box(const std::string& name, Vec3 position, Vec3 size, int layer = 0, Transform* parent = nullptr) {
    GameObject* go = GameObject::create(name, parent);
    go->setLayer(layer);
    // Set once the parent is in place, so the position is a world position and not an offset from
    // the parent.
    go->transform().setPosition(position);
    go->addComponent<BoxCollider>()->size = size;
    return go;
}

// The slab is 1 thick, so its centre lies half a unit below the wanted surface: top 0 gives y =
// -0.5.
inline GameObject* ground(float top = 0.0f) { return box("ground", Vec3(0, top - 0.5f, 0), Vec3(100, 1, 100)); }

inline GameObject* sphere(const std::string& name, Vec3 position, float radius, int layer = 0) {
    GameObject* go = GameObject::create(name);
    go->setLayer(layer);
    go->transform().setPosition(position);
    go->addComponent<SphereCollider>()->radius = radius;
    return go;
}

} // namespace physicstest
