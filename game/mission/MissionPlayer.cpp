#include "game/mission/MissionPlayer.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "kits/weapon/PlayerMotor.h"

namespace game {

engine::GameObject* playerViewObject(engine::GameObject& player) {
    if (auto* motor = player.getComponent<kits::PlayerMotor>()) return motor->mainCamera.get();
    return nullptr;
}

void playAnimatorState(engine::GameObject&, const std::string&) {}
void setAnimatorTrigger(engine::GameObject&, const std::string&) {}

} // namespace game
