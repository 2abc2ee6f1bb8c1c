/*
 * Sets three runners moving at the first fire press and then decides between win and loss.
 * Movement and outcome have separate latches, and the movement check comes first, so it still runs
 * in an update that decides the level.
 */
#include "game/modes/LevelSeven.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelSeven::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)},
                          {"enemy2", bool(enemy2)},
                          {"enemy3", bool(enemy3)},
                          {"civilian1", bool(civilian1)},
                          {"civilian2", bool(civilian2)}});
}

void LevelSeven::Update() {
    if (!check && fireHeld()) {
        check = true;
        // An enemy that is unset or has no path mover is skipped and the others still get their
        // speed.
        for (const engine::Ref<DamageManager>* e : {&enemy1, &enemy2, &enemy3}) setSpeed(moverOf(*e), runningSpeed);
    }
    // One latch serves both outcomes, so after either request this update asks for neither again.
    if (check2) return;
    // The win is tested first: if the last runner and a civilian are both found dead in one
    // update, the level is won.
    if (allDead({&enemy1, &enemy2, &enemy3})) {
        check2 = true;
        completed(2.0f);
    } else if (anyDead({&civilian1, &civilian2})) {
        check2 = true;
        failed(1.2f);
    }
}

void LevelSeven::LevelFail() { failedNow(); }

LONGSHOT_COMPONENT(LevelSeven) {
    type.field("enemy1", &LevelSeven::enemy1)
        .field("enemy2", &LevelSeven::enemy2)
        .field("enemy3", &LevelSeven::enemy3)
        .field("civilian1", &LevelSeven::civilian1)
        .field("civilian2", &LevelSeven::civilian2)
        .field("runningSpeed", &LevelSeven::runningSpeed)
        .op("LevelFail", &LevelSeven::LevelFail);
}

} // namespace game
