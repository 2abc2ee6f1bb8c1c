#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace game {

class DamageManager;

// Two gunmen against two officers: both gunmen dead wins; an officer's death, or his health bar
// running out in the exchange, loses. The first of these decides.
class LevelEight : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;
    engine::Ref<DamageManager> police1;
    engine::Ref<DamageManager> police2;
    engine::Ref<engine::Slider> police1Slider;
    engine::Ref<engine::Slider> police2Slider;

    void Start() override;
    void Update() override;

private:
    bool check = false;
};

} // namespace game
