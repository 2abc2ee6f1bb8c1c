#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached to an animator state by type name (see StateBehaviourRegistry). Every animator
// gets its own instance per state. The hooks run after the animator's update of the frame:
// enter when the state starts playing (the start of the cross-fade into it), update every
// frame it plays, exit when it has stopped playing.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

} // namespace engine
