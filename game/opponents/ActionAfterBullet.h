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

// One reaction to the player's shot, an enemy's death or a civilian's: an animator trigger,
// setting off along the path, or speeding up on it. It acts on every notification.
class ActionAfterBullet : public engine::Component {
public:
    enum class ActionType : int { AnimatorTrigger = 0, StartRunning = 1, IncreaseMovingSpeed = 2 };

    PerformActionOn performActionOn = PerformActionOn::WhenBulletFires;
    ActionType actionType = ActionType::AnimatorTrigger;
    engine::Ref<kits::PathMover> mover;
    engine::Ref<engine::Animator> animator;
    std::string triggerName = "Action";

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void PerformAction();
    void AnimatorTrigger();
    void StartRunning();
    void IncreaseMovingSpeed();

private:
    ReactionSubscription subscription_;
};

} // namespace game
