/*
 * Applies the shared hostage rules and adds the loss of the officer.
 */
#include "game/modes/LevelFourA.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelFourA::Start() { reportMissing(*this, {{"enemy", bool(enemy)}, {"police", bool(police)}, {"hostage", bool(hostage)}}); }

void LevelFourA::Update() {
    // Runs every frame with this level's own two flags; Update itself sets only policeCheck, so
    // the officer is judged independently.
    hostageRules(enemy, hostage, enemyCheck, hostageCheck);
    if (!policeCheck && dead(police)) {
        policeCheck = true;
        failed(2.0f);
    }
}

LONGSHOT_COMPONENT(LevelFourA) {
    type.field("enemy", &LevelFourA::enemy).field("police", &LevelFourA::police).field("hostage", &LevelFourA::hostage);
}

} // namespace game
