#pragma once

#include "engine/core/Component.h"

namespace game {

class DamageManager;

// A hostage level with an officer on the scene: as the plain hostage level, and the officer's death
// loses too.
class LevelFourA : public engine::Component {
public:
    engine::Ref<DamageManager> enemy;
    engine::Ref<DamageManager> police;
    engine::Ref<DamageManager> hostage;

    void Start() override;
    void Update() override;

private:
    bool enemyCheck = false;
    bool hostageCheck = false;
    bool policeCheck = false;
};

} // namespace game
