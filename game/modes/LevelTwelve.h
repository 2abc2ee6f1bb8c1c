#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// Two targets: both dead wins. Losing is bound in the level content (`LevelFailed`).
class LevelTwelve : public engine::Component {
public:
    engine::Ref<DamageManager> enemy1;
    engine::Ref<DamageManager> enemy2;

    void Start() override;
    void Update() override;
    void LevelFailed();

private:
    bool check = false;
};

} // namespace game
