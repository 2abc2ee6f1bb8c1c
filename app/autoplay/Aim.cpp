#include "app/autoplay/Aim.h"

#include <algorithm>
#include <cmath>

namespace app {

Angles anglesOf(engine::Vec3 d) {
    const float len = glm::length(d);
    if (len < 1e-9f) return {};
    d /= len;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::asin(std::clamp(-d.y, -1.0f, 1.0f)))};
}

Angles turnBetween(engine::Vec3 from, engine::Vec3 to) {
    const Angles a = anglesOf(from), b = anglesOf(to);
    return {std::remainder(b.yaw - a.yaw, 360.0f), b.pitch - a.pitch};
}

float angleBetween(engine::Vec3 a, engine::Vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-9f || lb < 1e-9f) return 180.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

float flightTime(float distance, const Ballistics& bullet, float frameTime) {
    return distance / std::max(bullet.speed, 1e-3f) + bullet.framesToLaunch * frameTime;
}

engine::Vec3 leadPoint(engine::Vec3 shooter, engine::Vec3 target, engine::Vec3 velocity, const Ballistics& bullet,
                       float frameTime) {
    // A few rounds of "where will it be when the bullet gets there" settle well below a frame.
    engine::Vec3 meet = target;
    float t = 0.0f;
    for (int i = 0; i < 4; ++i) {
        t = flightTime(glm::length(meet - shooter), bullet, frameTime);
        meet = target + velocity * t;
    }
    const float flying = std::max(0.0f, t - bullet.framesToLaunch * frameTime);
    meet.y += 0.5f * bullet.gravity * bullet.drop * flying * flying;
    return meet;
}

float distanceToSegment(engine::Vec3 origin, engine::Vec3 direction, float length, engine::Vec3 point) {
    const float along = std::clamp(glm::dot(point - origin, direction), 0.0f, length);
    return glm::length(origin + direction * along - point);
}

} // namespace app
