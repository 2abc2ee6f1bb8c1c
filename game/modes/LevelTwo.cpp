/*
 * Requests the win when its one target is dead, and has no losing condition.
 */
#include "game/modes/LevelTwo.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelTwo::Start() { reportMissing(*this, {{"enemy", bool(enemy)}}); }

void LevelTwo::Update() {
    // The latch keeps later updates from requesting it again.
    if (!enemyCheck && dead(enemy)) {
        enemyCheck = true;
        completed(2.5f);
    }
}

LONGSHOT_COMPONENT(LevelTwo) { type.field("enemy", &LevelTwo::enemy); }

} // namespace game
