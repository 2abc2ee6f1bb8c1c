#pragma once

namespace game {

// The kind of a shootable character; selects its registration and its death.
enum class NPCType : int { Enemy = 0, Civilian = 1, Player = 2, Intrectable = 3, EnemyAi = 4 };

} // namespace game
