#pragma once
// A collider's Bullet shape with the data it refers to (internal to engine/physics).

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <memory>

namespace engine {

struct PhysicsShape {
    std::unique_ptr<btTriangleMesh> mesh; // triangle data of a concave mesh shape (outlives the shape)
    std::unique_ptr<btCollisionShape> shape;
    float volume = 0.0f;  // weights the centre of mass of a compound
    bool concave = false; // concave shapes never join a compound
};

} // namespace engine
