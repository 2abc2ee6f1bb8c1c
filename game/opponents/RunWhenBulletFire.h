#pragma once

#include "engine/core/Component.h"
#include "game/opponents/PerformActionOn.h"

#include <string>

namespace engine {
class Animator;
}
namespace kits {
class PathMover;
}

namespace game {

// Makes a character on a path run when the player fires or an enemy dies: the path resumes (and
// restarts, the first time, when it was left paused), the speed goes up, and an animator trigger
// may be set.
class RunWhenBulletFire : public engine::Component {
public:
    PerformActionOn performActionOn = PerformActionOn::WhenBulletFires;
    engine::Ref<kits::PathMover> spline;
    engine::Ref<engine::Animator> animator;
    float speedAfterBullet = 5.0f;
    bool isCustomAnimator = false;
    std::string customTriggerName = "Run";
    bool isStopped = false; // the path was left paused and is resumed and restarted at the first reaction

    void Start() override;
    void OnDisable() override;

    void SetMovingSpeed();

private:
    ReactionSubscription subscription_;
};

} // namespace game
