#pragma once

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Axis conventions: +X right, +Y up, +Z forward (left-handed, as level designers think of it).
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Rotation whose forward (+Z) points along `forward`, with `up` as the up hint.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat q);
Quat identityQuat();
float lerp(float a, float b, float t); // t clamped to 0..1
float moveTowards(float current, float target, float maxDelta);

} // namespace engine
