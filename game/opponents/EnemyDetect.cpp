/*
 * Publishes the latest awakened component as the shared instance and registers its number.
 */
#include "game/opponents/EnemyDetect.h"

#include "engine/reflect/Registry.h"

namespace game {

void EnemyDetect::Awake() { instance = this; }

LONGSHOT_COMPONENT(EnemyDetect) { type.field("enemyNumber", &EnemyDetect::enemyNumber); }

} // namespace game
