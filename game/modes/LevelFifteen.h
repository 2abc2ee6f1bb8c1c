#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// Five targets that run while the player fires: every frame with the fire button held sets their
// paths' speed to 3 again; all five dead wins.
class LevelFifteen : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;
    engine::Ref<DamageManager> enemy3;
    engine::Ref<DamageManager> enemy4;

    void Start() override;
    void Update() override;
    void LevelFail();

private:
    bool check = false;
};

} // namespace game
