/*
 * Works out where to point so that a bullet meets a moving target. leadPoint alternates between
 * flightTime, which counts whole frames, and the caller's motion function, which may walk a path
 * through alongPath; stepEdge flags distances where that count could tip. The functions keep no
 * state between calls.
 */
#include "app/autoplay/Aim.h"

#include "kits/path/PathMover.h"

#include <algorithm>
#include <cmath>

namespace app {

Angles anglesOf(engine::Vec3 d) {
    const float len = glm::length(d);
    // A zero vector has no direction; dividing by its length would give NaN angles.
    if (len < 1e-9f) return {};
    d /= len;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::asin(std::clamp(-d.y, -1.0f, 1.0f)))};
}

Angles turnBetween(engine::Vec3 from, engine::Vec3 to) {
    const Angles a = anglesOf(from), b = anglesOf(to);
    // From yaw 170 to -170 the difference is -340, which wraps to 20: the short way round.
    return {std::remainder(b.yaw - a.yaw, 360.0f), b.pitch - a.pitch};
}

float angleBetween(engine::Vec3 a, engine::Vec3 b) {
    if (glm::length(a) < 1e-9f || glm::length(b) < 1e-9f) return 180.0f;
    // atan2 of the cross and dot products keeps small angles exact, where acos of a dot product
    // near 1 cannot tell anything under about 0.02 degrees apart in float.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float flightTime(float distance, const Ballistics& bullet, float frameTime) {
    const float step = std::max(bullet.speed, 1e-3f) * frameTime;
    // At speed 300 and 0.02 s frames a step is 6 units, so distance 20 takes 4 frames, 0.08 s.
    // Even distance 0 costs one frame.
    return frameTime * std::max(1.0f, std::ceil(distance / step));
}

int stepEdge(float distance, const Ballistics& bullet, float frameTime) {
    const float steps = distance / std::max(bullet.speed * frameTime, 1e-3f);
    const float into = steps - std::floor(steps);
    // With 6-unit steps, 18.6 is 3.1 steps: counted as 4 frames, perhaps 3, hence -1.
    return into < 0.15f ? -1 : into > 0.85f ? 1 : 0;
}

engine::Vec3 leadPoint(engine::Vec3 shooter, const Motion& motion, const Ballistics& bullet, float frameTime) {
    // A few rounds of "where will it be when the bullet gets there" settle well below a frame.
    engine::Vec3 meet = motion(0.0f);
    float t = 0.0f;
    for (int i = 0; i < 4; ++i) {
        t = flightTime(glm::length(meet - shooter), bullet, frameTime);
        meet = motion(t);
    }
    // Lifted only after the loop, so the drop never lengthens the flight time.
    meet.y += 0.5f * bullet.gravity * bullet.drop * t * t;
    return meet;
}

engine::Vec3 alongPath(const kits::PathMover& mover, bool forward, float seconds) {
    engine::Vec3 pos = mover.transform().position();
    const kits::WaypointPath* path = mover.pathContainer.get();
    if (!path || !mover.isMoving() || !mover.isActiveAndEnabled()) return pos;
    float left = std::max(mover.speed, 0.0f) * seconds;
    int index = mover.targetWaypoint();
    // Coinciding waypoints use up no distance, so without the guard a looping path might never
    // end.
    for (int guard = 2 * path->count() + 2; guard > 0 && left > 0.0f && index >= 0; --guard) {
        const engine::Vec3 goal = path->point(index);
        const float length = glm::length(goal - pos);
        if (length > left) return pos + (goal - pos) / length * left;
        pos = goal;
        left -= length;
        index = path->next(index, forward);
    }
    return pos;
}

float distanceToSegment(engine::Vec3 origin, engine::Vec3 direction, float length, engine::Vec3 point) {
    const float along = std::clamp(glm::dot(point - origin, direction), 0.0f, length);
    return glm::length(origin + direction * along - point);
}

} // namespace app
