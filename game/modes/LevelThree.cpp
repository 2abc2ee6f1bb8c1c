/*
 * Polls two targets and two civilians and requests a single outcome, guarded by one latch.
 */
#include "game/modes/LevelThree.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelThree::Start() {
    reportMissing(*this, {{"enemyOne", bool(enemyOne)},
                          {"enemyTwo", bool(enemyTwo)},
                          {"civialianOne", bool(civialianOne)},
                          {"civialianTwo", bool(civialianTwo)}});
}

void LevelThree::Update() {
    if (check) return;
    // Tested before the civilians, so a target and a civilian dying in the same update still wins
    // if both targets are then dead.
    if (allDead({&enemyOne, &enemyTwo})) {
        check = true;
        completed(2.0f);
    } else if (anyDead({&civialianOne, &civialianTwo})) {
        // From here on, killing the remaining targets no longer requests a win from this script.
        check = true;
        failed(2.0f);
    }
}

LONGSHOT_COMPONENT(LevelThree) {
    type.field("enemyOne", &LevelThree::enemyOne)
        .field("enemyTwo", &LevelThree::enemyTwo)
        .field("civialianOne", &LevelThree::civialianOne)
        .field("civialianTwo", &LevelThree::civialianTwo);
}

} // namespace game
