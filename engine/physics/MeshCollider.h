#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// Built-in meshes: a unit cube, a 10 x 10 ground plane in XZ, a unit quad in XY.
enum class MeshPrimitive { None = 0, Cube = 1, Plane = 2, Quad = 3 };

// A triangle mesh: static geometry (or geometry that follows its transform), or, when `convex`,
// the convex hull of its vertices, which can also be a shape of a moving rigid body.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> indices;                      // three per triangle
    MeshPrimitive primitive = MeshPrimitive::None; // when set, replaces the lists above
    bool convex = false;

    // Replace the mesh after the collider is in physics (edits of the lists alone go unnoticed).
    void setMesh(std::vector<Vec3> newVertices, std::vector<int> newIndices);
    void setPrimitive(MeshPrimitive p);

protected:
    ShapeParams shapeParams() const override;
    std::unique_ptr<PhysicsShape> buildShape(Vec3 scale) const override;
    bool concave() const override { return !convex; }

private:
    unsigned version_ = 0;
};

} // namespace engine
