#pragma once
// Sizes of collider shapes from designer values (internal to engine/physics).

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

inline constexpr float kMinShapeSize = 1e-3f;

// A usable length from any designer value: negative sizes count as positive, nonsense as tiny.
inline float shapeLength(float v) {
    if (!std::isfinite(v)) return kMinShapeSize;
    v = std::fabs(v);
    return v < kMinShapeSize ? kMinShapeSize : v;
}

inline Vec3 absScale(Vec3 s) { return Vec3(shapeLength(s.x), shapeLength(s.y), shapeLength(s.z)); }

inline constexpr float kPi = 3.14159265358979f;
inline float sphereVolume(float r) { return 4.0f / 3.0f * kPi * r * r * r; }
inline float capsuleVolume(float r, float cylinder) { return kPi * r * r * cylinder + sphereVolume(r); }

} // namespace engine
