#pragma once
// Conversions between the engine's glm types and Bullet's (internal to engine/physics).

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>
#include <cmath>

namespace engine {

inline btVector3 toBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion toBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }
inline Vec3 toVec3(const btVector3& v) { return Vec3(float(v.x()), float(v.y()), float(v.z())); }
inline Quat toQuat(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Rotation and per-axis scale of a world matrix (no shear expected).
inline Vec3 matrixScale(const Mat4& m) { return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))); }
// Bullet pose of a world matrix of known per-axis scale: its columns unscaled, `local` placed.
inline btTransform unscaledPose(const Mat4& m, Vec3 scale, Vec3 local) {
    const Vec3 x = Vec3(m[0]) / (scale.x > 0 ? scale.x : 1.0f), y = Vec3(m[1]) / (scale.y > 0 ? scale.y : 1.0f),
               z = Vec3(m[2]) / (scale.z > 0 ? scale.z : 1.0f);
    const Vec3 origin = Vec3(m * Vec4(local, 1.0f));
    return btTransform(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z), toBt(origin));
}
inline Quat matrixRotation(const Mat4& m) {
    const Vec3 s = matrixScale(m);
    const glm::mat3 r{Vec3(m[0]) / (s.x > 0 ? s.x : 1.0f), Vec3(m[1]) / (s.y > 0 ? s.y : 1.0f),
                      Vec3(m[2]) / (s.z > 0 ? s.z : 1.0f)};
    return glm::normalize(glm::quat_cast(r));
}

} // namespace engine
