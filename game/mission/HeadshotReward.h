#pragma once

#include "engine/core/Component.h"

namespace game {

// Pays the story missions' head-shot reward: placed on an enemy next to its DamageManager, whose
// `onDeath` calls `EnemyDied`; when the killing hit struck the head zone, the running mission's
// `HeadshotKilled` adds the reward. Survival and PVP pay per kill instead, so they get nothing here.
class HeadshotReward : public engine::Component {
public:
    void EnemyDied();
};

} // namespace game
