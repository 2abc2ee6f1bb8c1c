/*
 * Helpers that find a component on an object and use it; an object without that component is left
 * alone.
 */
#include "game/mission/MissionPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "kits/weapon/PlayerMotor.h"

namespace game {

// Null when the player has no PlayerMotor or when the motor's mainCamera is empty, so callers must
// check the result.
engine::GameObject* playerViewObject(engine::GameObject& player) {
    if (auto* motor = player.getComponent<kits::PlayerMotor>()) return motor->mainCamera.get();
    return nullptr;
}

void playAnimatorState(engine::GameObject& object, const std::string& state) {
    if (auto* animator = object.getComponent<engine::Animator>()) animator->play(state);
}

void setAnimatorTrigger(engine::GameObject& object, const std::string& trigger) {
    if (auto* animator = object.getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

} // namespace game
