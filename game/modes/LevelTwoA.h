#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace game {

class DamageManager;

// A police exchange: the gunman's death wins; the officer's death, or his health bar running out in
// the exchange, loses. The first of the three decides.
class LevelTwoA : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> police1;
    engine::Ref<engine::Slider> police1Slider;

    void Start() override;
    void Update() override;

private:
    bool check = false;
};

} // namespace game
