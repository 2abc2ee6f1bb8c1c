#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks and pays a kill by a head shot: placed on an enemy next to its DamageManager, whose
// `onDeath` calls `EnemyDied`. When the killing hit struck the head zone, the character's head-shot
// mark is set (`ShotDetector(true)`, which level scripts judge by) and, in the story modes, the
// running mission's `HeadshotKilled` adds the reward. Survival and PVP pay per kill instead.
class HeadshotReward : public engine::Component {
public:
    void EnemyDied();
};

} // namespace game
