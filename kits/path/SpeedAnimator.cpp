/*
 * Derives a smoothed horizontal speed from how far the object moved between frames and writes it
 * to an animator parameter.
 */
#include "kits/path/SpeedAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace kits {

void SpeedAnimator::Start() {
    if (!animator) animator = gameObject().getComponentInChildren<engine::Animator>(true);
    last_ = transform().position();
}

void SpeedAnimator::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 now = transform().position();
    // Avoids dividing by zero; last_ stays put, so movement in such a frame counts in the next
    // timed one.
    if (dt <= 0.0f) return;
    engine::Vec3 moved = now - last_;
    moved.y = 0.0f; // falling or climbing is not walking
    last_ = now;
    const float measured = glm::length(moved) / dt;
    // With smoothing 8 and dt 0.1 the gap closes by 0.8, so 0 heads to 4 when 5 is measured. The
    // clamp stops long frames overshooting.
    speed_ += (measured - speed_) * std::clamp(smoothing * dt, 0.0f, 1.0f);
    if (animator && animator->hasParameter(parameter)) animator->setFloat(parameter, speed_);
}

LONGSHOT_COMPONENT(SpeedAnimator) {
    type.field("animator", &SpeedAnimator::animator)
        .field("parameter", &SpeedAnimator::parameter)
        .field("smoothing", &SpeedAnimator::smoothing);
}

} // namespace kits
