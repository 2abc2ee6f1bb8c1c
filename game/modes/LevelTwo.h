#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// One target: its death wins.
class LevelTwo : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;

    void Start() override;
    void Update() override;

private:
    bool enemyCheck = false;
};

} // namespace game
