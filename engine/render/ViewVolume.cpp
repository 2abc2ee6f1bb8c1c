/*
 * Decides whether a box can show in a view: the constructor cuts six planes from the matrix,
 * meshBounds and worldBounds bring a mesh's box into the space of those planes, and sees tests it.
 */
#include "engine/render/ViewVolume.h"

#include <algorithm>
#include <cmath>

namespace engine {

ViewVolume::ViewVolume(const Mat4& m) {
    // Rows of the matrix (glm stores columns): each plane is the last row plus or minus another.
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    // A point is in view when -w <= x <= w, and likewise for y and z. Moving w across turns x >=
    // -w into (w + x) >= 0, a plane made of two rows.
    const Vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = w + row(axis);
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = w - row(axis);
    }
}

bool ViewVolume::sees(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        // The planes aren't scaled to unit length; distance and reach grow by the same factor, so
        // the sign still holds.
        const Vec3 n(p);
        // The box's corner furthest along the plane's normal.
        const float reach = std::abs(n.x) * box.extents.x + std::abs(n.y) * box.extents.y + std::abs(n.z) * box.extents.z;
        if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

Bounds meshBounds(const Mesh& mesh) {
    // An empty mesh has no first vertex to start from.
    if (mesh.vertices.empty()) return {};
    Vec3 lo = mesh.vertices[0].position, hi = lo;
    for (const MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Bounds worldBounds(const Bounds& local, const Mat4& model) {
    const Vec3 center(model * Vec4(local.center, 1.0f));
    Vec3 extents(0.0f);
    // Absolute values stop the turned axes from cancelling out: a unit half-size box turned 45
    // degrees about z gets 1.41 in x and y.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(model[axis])) * local.extents[axis];
    return {center, extents};
}

} // namespace engine
