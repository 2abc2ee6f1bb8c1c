/*
 * Watches two targets for the win and the fire button for the start of their movement. The two
 * checks have separate latches and don't depend on each other, so a win needs no earlier start of
 * the paths.
 */
#include "game/modes/LevelNine.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"
#include "kits/path/PathMover.h"

namespace game {

using namespace levelscript;

void LevelNine::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)},
                          {"enemy2", bool(enemy2)},
                          {"enemy1Spline", bool(enemy1Spline)},
                          {"enemy2Spline", bool(enemy2Spline)}});
}

void LevelNine::Update() {
    if (!check && allDead({&enemy1, &enemy2})) {
        check = true;
        completed(2.0f);
    }
    // fireHeld stays true for as long as the button is down; without the latch startMove would be
    // called again on every update of a long press.
    if (!check3 && fireHeld()) {
        check3 = true;
        if (enemy2Spline) enemy2Spline->startMove();
        if (enemy1Spline) enemy1Spline->startMove();
    }
}

void LevelNine::LevelFail() { failed(2.0f); }

LONGSHOT_COMPONENT(LevelNine) {
    type.field("enemy1", &LevelNine::enemy1)
        .field("enemy2", &LevelNine::enemy2)
        .field("enemy1Spline", &LevelNine::enemy1Spline)
        .field("enemy2Spline", &LevelNine::enemy2Spline)
        .op("LevelFail", &LevelNine::LevelFail);
}

} // namespace game
