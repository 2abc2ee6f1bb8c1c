#pragma once

namespace game {

// The kind of a shootable character; selects its registration and its death. A police officer
// counts as a civilian for the mission (killing one fails it), but its death is marked like an
// enemy's, so level scripts can see a dead officer.
enum class NPCType : int { Enemy = 0, Civilian = 1, Player = 2, Intrectable = 3, EnemyAi = 4, Police = 5 };

} // namespace game
