#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// A hostage level: the captor's death frees the hostage and wins; the hostage's death frees the
// captor and loses. Both are asked for when both die in one frame, the win first.
class LevelOne : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;
    engine::Ref<DamageManager> hostage;

    void Start() override;
    void Update() override;

private:
    bool enemyCheck = false;
    bool hostageCheck = false;
};

} // namespace game
