#pragma once

#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"

namespace game {

// Tags an enemy with its number: survival respawns the same kind of enemy at the same place by it,
// and number 4 earns the larger kill reward.
class EnemyDetect : public engine::Component {
public:
    static inline engine::Instance<EnemyDetect> instance; // the most recently created one
    int enemyNumber = 0;

    void Awake() override;
};

} // namespace game
