#pragma once

namespace game {

// What sets a scene reaction off.
enum class PerformActionOn : int { WhenBulletFires = 0, AfterEnemyDies = 1, AfterCivilianDies = 2 };

} // namespace game
