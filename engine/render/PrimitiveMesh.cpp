#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

void addTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Rows at a pole share one point; their triangles have no area and are left out.
    const Vec3 n = glm::cross(m.vertices[b].position - m.vertices[a].position, m.vertices[c].position - m.vertices[a].position);
    if (glm::dot(n, n) < 1e-12f) return;
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A row of a shape of revolution: distance from the Y axis, height, and the normal's radial and
// vertical parts.
struct ProfilePoint {
    float radius, y, normalRadial, normalY, v;
};

// Revolves a profile (listed top to bottom) around Y in `segments` steps.
void addLathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile)
        for (int j = 0; j <= segments; ++j) {
            const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(phi), s = std::sin(phi);
            m.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                  glm::normalize(Vec3(p.normalRadial * c, p.normalY, p.normalRadial * s)),
                                  {static_cast<float>(j) / static_cast<float>(segments), p.v}});
        }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = base + i * stride + j, b = a + stride, c = b + 1, d = a + 1;
            addTriangle(m, a, c, b);
            addTriangle(m, a, d, c);
        }
}

// A flat disc at height y facing up (+1) or down (−1).
void addDisc(Mesh& m, float radius, float y, float facing, int segments) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, facing, 0}, {0.5f, 0.5f}});
    for (int j = 0; j <= segments; ++j) {
        const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        const float c = std::cos(phi), s = std::sin(phi);
        m.vertices.push_back({{radius * c, y, radius * s}, {0, facing, 0}, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
        const std::uint32_t p = centre + 1 + j;
        if (facing > 0)
            addTriangle(m, centre, p + 1, p);
        else
            addTriangle(m, centre, p, p + 1);
    }
}

// Rows of a hemisphere of radius r centred at height cy, from angle theta0 to theta1 (0 = top).
void addSphereRows(std::vector<ProfilePoint>& rows, float r, float cy, float theta0, float theta1, int steps, float v0,
                   float v1) {
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float theta = theta0 + (theta1 - theta0) * t;
        const float sr = std::sin(theta), cr = std::cos(theta);
        rows.push_back({r * sr, cy + r * cr, sr, cr, v0 + (v1 - v0) * t});
    }
}

Mesh cube() {
    Mesh m;
    // Each face: outward normal n and the texture's right and up directions as seen from
    // outside (cross(right, up) = -n in this left-handed space), so textures read the right way.
    const Vec3 faces[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& f : faces) {
        const Vec3 n = f[0], right = f[1], up = f[2];
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& c : corners) m.vertices.push_back({0.5f * (n + c.x * right + c.y * up), n, (c + Vec2(1)) * 0.5f});
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    return m;
}

// Pole to pole on a sphere: two thirds as many rows as steps round, an even number.
int ringsFor(int segments) { return std::max(2, segments * 2 / 3 / 2 * 2); }

Mesh sphere(int segments) {
    Mesh m;
    std::vector<ProfilePoint> rows;
    addSphereRows(rows, 0.5f, 0.0f, 0.0f, glm::pi<float>(), ringsFor(segments), 1.0f, 0.0f);
    addLathe(m, rows, segments);
    return m;
}

Mesh capsule(int segments) {
    Mesh m;
    std::vector<ProfilePoint> rows;
    // The side runs between the two equators, which are the rows the hemispheres share with it.
    const int half = ringsFor(segments) / 2;
    addSphereRows(rows, 0.5f, 0.5f, 0.0f, glm::half_pi<float>(), half, 1.0f, 0.75f);
    addSphereRows(rows, 0.5f, -0.5f, glm::half_pi<float>(), glm::pi<float>(), half, 0.25f, 0.0f);
    addLathe(m, rows, segments);
    return m;
}

Mesh cylinder(int segments) {
    Mesh m;
    addLathe(m, {{0.5f, 1.0f, 1, 0, 1.0f}, {0.5f, -1.0f, 1, 0, 0.0f}}, segments);
    addDisc(m, 0.5f, 1.0f, 1.0f, segments);
    addDisc(m, 0.5f, -1.0f, -1.0f, segments);
    return m;
}

Mesh plane() {
    Mesh m;
    constexpr int cells = 10;
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j) {
            const float u = static_cast<float>(j) / cells, v = static_cast<float>(i) / cells;
            m.vertices.push_back({{(u - 0.5f) * 10.0f, 0, (v - 0.5f) * 10.0f}, {0, 1, 0}, {u, v}});
        }
    for (std::uint32_t i = 0; i < cells; ++i)
        for (std::uint32_t j = 0; j < cells; ++j) {
            const std::uint32_t a = i * (cells + 1) + j, b = a + 1, c = b + cells + 1, d = a + cells + 1;
            m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
        }
    return m;
}

Mesh quad() {
    Mesh m;
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Vec2& c : corners) m.vertices.push_back({{c.x, c.y, 0}, {0, 0, -1}, c + Vec2(0.5f)});
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

} // namespace

bool isRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
}

Mesh buildPrimitiveMesh(PrimitiveType type, int segments) {
    segments = std::max(segments, 3);
    switch (type) {
    case PrimitiveType::Cube:
        return cube();
    case PrimitiveType::Sphere:
        return sphere(segments);
    case PrimitiveType::Capsule:
        return capsule(segments);
    case PrimitiveType::Cylinder:
        return cylinder(segments);
    case PrimitiveType::Plane:
        return plane();
    case PrimitiveType::Quad:
        return quad();
    }
    return cube();
}

} // namespace engine
