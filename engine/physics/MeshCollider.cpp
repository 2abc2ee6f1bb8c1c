/*
 * Turns a vertex and index list, or a generated primitive, into a Bullet shape: a convex hull when
 * convex is set, otherwise a static triangle mesh. Setters bump version_ and ask for a rebuild,
 * and buildShape() reads the chosen lists, scales each vertex and returns null with a warning when
 * nothing usable remains.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeMath.h"
#include "engine/reflect/Field.h"
#include "engine/reflect/Registry.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

namespace engine {

[[maybe_unused]] static const bool primitiveRegistered =
    registerEnum<MeshPrimitive>("MeshPrimitive", {{"None", 0}, {"Cube", 1}, {"Plane", 2}, {"Quad", 3}});

LONGSHOT_COMPONENT(MeshCollider) {
    type.base<Collider>()
        .field("vertices", &MeshCollider::vertices)
        .field("indices", &MeshCollider::indices)
        .field("primitive", &MeshCollider::primitive)
        .field("convex", &MeshCollider::convex);
}

namespace {

struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

MeshData primitiveMesh(MeshPrimitive p) {
    switch (p) {
    case MeshPrimitive::Cube: {
        MeshData m;
        // The three low bits of i pick the sign of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i) m.vertices.push_back(Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
        m.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        return m;
    }
    case MeshPrimitive::Plane:
        // This winding makes both triangles face up, along +Y.
        return {{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}};
    case MeshPrimitive::Quad:
        return {{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 1, 2, 0, 2, 3}};
    case MeshPrimitive::None:
        break;
    }
    return {};
}

} // namespace

void MeshCollider::setMesh(std::vector<Vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++version_;
    shapeChanged();
}

void MeshCollider::setPrimitive(MeshPrimitive p) {
    primitive = p;
    ++version_;
    shapeChanged();
}

Collider::ShapeParams MeshCollider::shapeParams() const {
    // Sizes alone would miss a new mesh with equal counts, so the version is included as well.
    return {float(static_cast<int>(primitive)),
            convex ? 1.0f : 0.0f,
            float(vertices.size()),
            float(indices.size()),
            float(version_),
            0};
}

std::unique_ptr<PhysicsShape> MeshCollider::buildShape(Vec3 scale) const {
    const MeshData generated = primitiveMesh(primitive);
    // An enum value without a generated mesh falls back to the collider's own lists.
    const bool usePrimitive = primitive != MeshPrimitive::None && !generated.vertices.empty();
    const std::vector<Vec3>& verts = usePrimitive ? generated.vertices : vertices;
    const std::vector<int>& tris = usePrimitive ? generated.indices : indices;
    const Vec3 s = absScale(scale);

    Vec3 lo(0), hi(0);
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vec3 v = verts[i] * s;
        // The first vertex seeds the box; starting from zero would wrongly stretch it to the
        // origin.
        lo = i == 0 ? v : glm::min(lo, v);
        hi = i == 0 ? v : glm::max(hi, v);
    }
    auto out = std::make_unique<PhysicsShape>();
    const Vec3 extent = glm::max(hi - lo, Vec3(kMinShapeSize));
    // This is the volume of the bounding box, not of the mesh itself. A flat mesh such as the
    // plane has its zero height raised to kMinShapeSize first.
    out->volume = extent.x * extent.y * extent.z;

    if (convex) {
        if (verts.empty()) {
            log::warn("MeshCollider on '{}' has no vertices; it takes no part in physics", gameObject().name());
            return nullptr;
        }
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update, which then runs once after the loop
        // instead of per point.
        for (const Vec3& v : verts) hull->addPoint(toBt(v * s), false);
        hull->recalcLocalAabb();
        out->shape = std::move(hull);
        return out;
    }

    auto mesh = std::make_unique<btTriangleMesh>();
    const int count = static_cast<int>(verts.size());
    int skipped = 0;
    // Stops before an incomplete triple: with 7 indices it reads those at 0 to 5 and leaves one
    // trailing.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
        // Checked before any vertex is read; a bad triangle is dropped whole and the others are
        // kept.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++skipped;
            continue;
        }
        // The last argument makes Bullet share equal vertices between triangles.
        mesh->addTriangle(toBt(verts[a] * s), toBt(verts[b] * s), toBt(verts[c] * s), true);
    }
    if (skipped > 0 || tris.size() % 3 != 0)
        log::warn("MeshCollider on '{}': skipped {} triangle(s) with indices out of range and {} trailing index(es)",
                  gameObject().name(), skipped, tris.size() % 3);
    if (mesh->getNumTriangles() == 0) {
        log::warn("MeshCollider on '{}' has no triangles; it takes no part in physics", gameObject().name());
        return nullptr;
    }
    out->shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The Bullet shape only points at the triangle data, so the mesh is handed to the same
    // PhysicsShape to keep it alive.
    out->mesh = std::move(mesh);
    out->concave = true;
    return out;
}

} // namespace engine
