#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace game {

// On the animator's shooting state: entering it opens the character's burst fire.
class Shoot : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace game
