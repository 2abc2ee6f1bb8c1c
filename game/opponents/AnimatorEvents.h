#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/Routine.h"

#include <string>

namespace engine {
class Animator;
}

namespace game {

// Operations for the timed events of animation clips: set animator flags or triggers, at once or
// after `WaitSeconds` of game time, and fail the mission.
class AnimatorEvents : public engine::Component {
public:
    void Awake() override;

    void SetBoolTrue(std::string name);
    void SetBoolFalse(std::string name);
    void BoolTrueAfterResume(std::string name);
    void BoolFalseAfterResume(std::string name);
    void TriggerAfterResume(std::string name);
    void LevelFailAfterResume(float time);

    float WaitSeconds() const { return waitSeconds_; }
    void SetWaitSeconds(float value) { waitSeconds_ = value; }

private:
    engine::Routine boolAfterWait(std::string name, bool value);
    engine::Routine triggerAfterWait(std::string name);

    engine::Ref<engine::Animator> animator;
    float waitSeconds_ = 0.0f;
};

} // namespace game
