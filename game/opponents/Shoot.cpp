/*
 * Links animation to gunfire: entering the state starts the BurstFire on the animator's own
 * object, if it has one.
 */
#include "game/opponents/Shoot.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "game/opponents/BurstFire.h"

namespace game {

void Shoot::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (BurstFire* fire = animator.gameObject().getComponent<BurstFire>()) fire->StartFire();
}

LONGSHOT_STATE_BEHAVIOUR(Shoot);

} // namespace game
