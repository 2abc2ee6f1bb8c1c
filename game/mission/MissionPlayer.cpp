#include "game/mission/MissionPlayer.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

engine::GameObject* playerViewObject(engine::GameObject& player) {
    for (engine::Camera* cam : player.getComponentsInChildren<engine::Camera>(true))
        if (cam->gameObject().compareTag("MainCamera")) return &cam->gameObject();
    return nullptr;
}

void playAnimatorState(engine::GameObject&, const std::string&) {}
void setAnimatorTrigger(engine::GameObject&, const std::string&) {}

} // namespace game
