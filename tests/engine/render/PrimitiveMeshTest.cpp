/*
 * Builds the primitive shapes listed in a table and measures the resulting meshes, then feeds
 * short OBJ texts to the parser. Each shape passes through the same checks: vertex and triangle
 * counts, bounding size, unit normals, and triangles that have area and wind the way their normals
 * point. The parser tests cover the index forms of a face and the error text for input that is
 * refused.
 */
#include "engine/render/PrimitiveMesh.h"

#include "engine/render/ObjMesh.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vec3;

struct Bounds {
    // The box starts inside out, so the first vertex replaces both corners. A mesh without
    // vertices leaves it inverted.
    Vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};
};

Bounds boundsOf(const Mesh& m) {
    Bounds b;
    for (const auto& v : m.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

TEST(PrimitiveMeshTest, SizesCountsAndOutwardFaces) {
    struct Case {
        PrimitiveType type;
        int segments;
        Vec3 size;
        // Written as sums of their parts: a cylinder of 24 segments expects 2 * 25 + 2 * 26 = 102
        // vertices and 48 + 2 * 24 = 96 triangles.
        std::size_t vertices, triangles;
        bool closed;
    };
    // Sphere: 17 rows of 25; the rows at the poles give 24 triangles each instead of 48. Coarse
    // copies keep the size: at 12 steps round a sphere has 9 rows, at 8 steps 5.
    const Case cases[] = {
        {PrimitiveType::Cube, 24, {1, 1, 1}, 24, 12, true},
        {PrimitiveType::Sphere, 24, {1, 1, 1}, 17 * 25, 16 * 48 - 2 * 24, true},
        {PrimitiveType::Capsule, 24, {1, 2, 1}, 18 * 25, 17 * 48 - 2 * 24, true},
        {PrimitiveType::Cylinder, 24, {1, 2, 1}, 2 * 25 + 2 * 26, 48 + 2 * 24, true},
        {PrimitiveType::Plane, 24, {10, 0, 10}, 121, 200, false},
        {PrimitiveType::Quad, 24, {1, 1, 0}, 4, 2, false},
        {PrimitiveType::Sphere, 12, {1, 1, 1}, 9 * 13, 8 * 24 - 2 * 12, true},
        {PrimitiveType::Capsule, 12, {1, 2, 1}, 10 * 13, 9 * 24 - 2 * 12, true},
        {PrimitiveType::Sphere, 8, {1, 1, 1}, 5 * 9, 4 * 16 - 2 * 8, true},
        {PrimitiveType::Capsule, 8, {1, 2, 1}, 6 * 9, 5 * 16 - 2 * 8, true},
        {PrimitiveType::Cylinder, 8, {1, 2, 1}, 2 * 9 + 2 * 10, 16 + 2 * 8, true},
    };
    for (const Case& c : cases) {
        // Type and segment count share one number, because the same type appears at several
        // counts: type value 1 at 12 segments reads 112.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.segments);
        const Mesh m = engine::buildPrimitiveMesh(c.type, c.segments);
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.triangleCount(), c.triangles);
        const Bounds b = boundsOf(m);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b.max[axis] - b.min[axis], c.size[axis], 1e-4f);
        for (const auto& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const auto& a = m.vertices[m.indices[i]];
            const auto& bv = m.vertices[m.indices[i + 1]];
            const auto& cv = m.vertices[m.indices[i + 2]];
            // The cross product points to the side from which the corners run counter-clockwise,
            // and its length is twice the triangle's area.
            const Vec3 face = glm::cross(bv.position - a.position, cv.position - a.position);
            // A triangle without area has no direction, so the checks below would mean nothing and
            // the test stops here.
            ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
            // The winding agrees with the stored normals, and closed shapes face away from the centre.
            EXPECT_GT(glm::dot(face, a.normal + bv.normal + cv.normal), 0.0f) << "triangle " << i / 3;
            // This relies on the shape surrounding the origin: the vector to a triangle's middle
            // then points outwards. A flat shape through the origin would give zero.
            if (c.closed) {
                EXPECT_GT(glm::dot(face, (a.position + bv.position + cv.position) / 3.0f), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

TEST(PrimitiveMeshTest, QuadAndPlaneFaceTheirViewers) {
    // A camera looks along +Z, so a quad faces -Z; a plane is the ground, facing up.
    EXPECT_EQ(engine::buildPrimitiveMesh(PrimitiveType::Quad).vertices[0].normal, Vec3(0, 0, -1));
    EXPECT_EQ(engine::buildPrimitiveMesh(PrimitiveType::Plane).vertices[0].normal, Vec3(0, 1, 0));
}

TEST(ObjMeshTest, ReadsPolygonsAndIndexForms) {
    // The first face mixes full corners with one that leaves out the texture index. The second
    // counts back from the newest vertex: with four read, -4 -3 -2 means 1 2 3.
    const char* text = "# a square and a triangle\n"
                       "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                       "vt 0 0\nvt 1 0\nvt 1 1\n"
                       "vn 0 0 -1\n"
                       "f 1/1/1 2/2/1 3/3/1 4//1\n"
                       "f -4 -3 -2\n";
    std::string error;
    auto mesh = engine::parseObj(text, error);
    ASSERT_TRUE(mesh) << error;
    // The square splits into two triangles and the second face adds one.
    EXPECT_EQ(mesh->triangleCount(), 3u);
    // The square's corners share one normal; the last face had none and gets its own.
    EXPECT_EQ(mesh->vertices[0].normal, Vec3(0, 0, -1));
    EXPECT_NEAR(glm::length(mesh->vertices.back().normal), 1.0f, 1e-5f);
}

TEST(ObjMeshTest, BadInputNamesTheLine) {
    // In order: an index past the last vertex, a missing coordinate, a face of two corners, an
    // index that is no number, and a text without faces, which has no line to name.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3"}, {"v 0 0\n", "line 1"},     {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "line 4"},
        {"v 0 0 0\nf 1/x 1 1\n", "line 2"},        {"v 0 0 0\n", "no faces"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::parseObj(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

} // namespace
