#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Animator;
}

namespace kits {

// Tells a character's animator how fast the character moves (its object's world speed, whoever
// moves it: a path mover on a parent, a character controller), so its state machine walks, runs
// or stands to match.
class SpeedAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> animator; // the first one on the object or below when not set
    std::string parameter = "Speed";
    float smoothing = 8.0f; // how fast the reported speed follows the measured one, per second

    void Start() override;
    void LateUpdate() override;

    float speed() const { return speed_; }

private:
    engine::Vec3 last_{0.0f};
    float speed_ = 0.0f;
};

} // namespace kits
