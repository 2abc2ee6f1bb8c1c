/*
 * Follows a target by easing the camera's heading and height while keeping its horizontal distance
 * exact. LateUpdate() turns damping into a blend factor and snap() passes 1; both go through
 * place(), which reads the current state back from the transform instead of storing it.
 */
#include "kits/camera/SmoothFollow.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace kits {

using engine::Vec3;

// At damping 3 and a 0.02 s frame the blend is 0.06. The cap at 1 stops long frames from
// overshooting the goal.
void SmoothFollow::LateUpdate() { place(damping > 0 ? std::min(1.0f, damping * engine::Time::deltaTime()) : 1.0f); }

void SmoothFollow::snap() { place(1.0f); }

void SmoothFollow::place(float blend) {
    engine::GameObject* go = target.get();
    if (!go) return;
    const engine::Transform& t = go->transform();
    const Vec3 goal = t.position();
    const float wantedYaw = t.eulerAngles().y;
    const float wantedHeight = goal.y + height;

    engine::Transform& self = transform();
    const Vec3 here = self.position();
    const float currentYaw = self.eulerAngles().y;
    // Shortest way round, so a heading of 350° eases to 10° through 0°.
    const float turn = std::remainder(wantedYaw - currentYaw, 360.0f);
    const float yaw = currentYaw + turn * blend;
    const float y = here.y + (wantedHeight - here.y) * blend;

    Vec3 pos = goal - (engine::fromEuler(Vec3(0, yaw, 0)) * engine::kForward) * distance;
    // The offset is horizontal, so pos.y still holds the target's own height until the eased one
    // replaces it.
    pos.y = y;
    self.setPosition(pos);
    self.lookAt(goal);
}

LONGSHOT_COMPONENT(SmoothFollow) {
    type.field("target", &SmoothFollow::target)
        .field("distance", &SmoothFollow::distance)
        .field("height", &SmoothFollow::height)
        .field("damping", &SmoothFollow::damping)
        .op("snap", &SmoothFollow::snap);
}

} // namespace kits
