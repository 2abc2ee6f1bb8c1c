/*
 * Builds and decomposes rotations under the header's axis conventions, and steps scalars.
 * fromEuler() and toEuler() must keep the same Y * X * Z order, or angles would not survive a
 * round trip.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat identityQuat() { return Quat(1, 0, 0, 0); }

Quat lookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return identityQuat();
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // With `forward` parallel to `up` the cross product vanishes, so +Z stands in as the hint; if
    // that is parallel too, +X becomes the right axis.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quat fromEuler(Vec3 d) {
    Vec3 r = glm::radians(d);
    Quat qx = glm::angleAxis(r.x, kRight);
    Quat qy = glm::angleAxis(r.y, kUp);
    Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

Vec3 toEuler(Quat q) {
    glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; recover angles from the forward column and the up/right rows.
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch near 90 degrees yaw and roll turn about the same axis, so yaw takes the whole
        // turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 deg = glm::degrees(Vec3(x, y, z));
    // Negative angles wrap: -90 becomes 270.
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0) deg[i] += 360.0f;
    return deg;
}

float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float moveTowards(float current, float target, float maxDelta) {
    // Prevents overshoot: from 3 towards 10 by 4 gives 7, then 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace engine
