/*
 * Judges each of three enemies once, at death, and counts the head shots toward the win.
 */
#include "game/modes/LevelTen.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelTen::Start() { reportMissing(*this, {{"enemy1", bool(enemy1)}, {"enemy2", bool(enemy2)}, {"enemy3", bool(enemy3)}}); }

void LevelTen::Update() {
    // Judging comes before the count is tested, so the third head shot wins in the same update.
    judge(enemy1, check1);
    judge(enemy2, check2);
    judge(enemy3, check3);
    // Each enemy adds at most one, so three need all head shots; two head shots and one other kill
    // leave the counter at 2 and no win is requested.
    if (!completeCheck && counter > 2) {
        completeCheck = true;
        completed(2.0f);
    }
}

// Once, at the enemy's death: a head shot counts toward the win, anything else loses.
void LevelTen::judge(const engine::Ref<DamageManager>& enemy, bool& judged) {
    if (judged || !dead(enemy)) return;
    judged = true;
    if (headShot(enemy))
        ++counter;
    else
        failed(2.0f);
}

void LevelTen::LevelFail() { failed(1.0f); }

LONGSHOT_COMPONENT(LevelTen) {
    type.field("enemy1", &LevelTen::enemy1)
        .field("enemy2", &LevelTen::enemy2)
        .field("enemy3", &LevelTen::enemy3)
        .op("LevelFail", &LevelTen::LevelFail);
}

} // namespace game
