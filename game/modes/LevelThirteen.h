#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace game {

class DamageManager;

// Four gunmen against four officers: all gunmen dead wins; an officer's death, or one of their
// health bars running out, loses. The first of these decides.
class LevelThirteen : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;
    engine::Ref<DamageManager> enemy3;
    engine::Ref<DamageManager> enemy4;
    engine::Ref<DamageManager> police1;
    engine::Ref<DamageManager> police2;
    engine::Ref<DamageManager> police3;
    engine::Ref<DamageManager> police4;
    engine::Ref<engine::Slider> police1Slider;
    engine::Ref<engine::Slider> police2Slider;
    engine::Ref<engine::Slider> police3Slider;
    engine::Ref<engine::Slider> police4Slider;

    void Start() override;
    void Update() override;

private:
    bool check = false;
};

} // namespace game
