#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Mesh.h"

#include <array>

namespace engine {

// What a view or projection matrix (perspective or orthographic, clip space -w..w) can see, as six
// planes: lets a renderer leave out of a pass what lies wholly outside it.
class ViewVolume {
public:
    explicit ViewVolume(const Mat4& viewProjection);

    // False only when the box lies wholly outside one of the planes (a box across a corner of the
    // volume may be kept: a cheap test that never drops what shows).
    bool sees(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_; // xyz inward normal, w offset: inside where dot(n, p) + w >= 0
};

// The box round a mesh's vertices in its own space.
Bounds meshBounds(const Mesh& mesh);
// The world box round a local box moved by `model` (rotation and scale included).
Bounds worldBounds(const Bounds& local, const Mat4& model);

} // namespace engine
