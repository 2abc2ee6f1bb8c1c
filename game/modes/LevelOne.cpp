/*
 * Runs the shared hostage rule on two characters, with no outcome logic of its own.
 */
#include "game/modes/LevelOne.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelOne::Start() { reportMissing(*this, {{"enemy", bool(enemy)}, {"hostage", bool(hostage)}}); }

// The latches go in by reference, so the once-only state lives in this component between updates.
void LevelOne::Update() { hostageRules(enemy, hostage, enemyCheck, hostageCheck); }

LONGSHOT_COMPONENT(LevelOne) { type.field("enemy", &LevelOne::enemy).field("hostage", &LevelOne::hostage); }

} // namespace game
