/*
 * Wins when all five targets are dead and sets them running while the player fires. Failure is not
 * judged in Update; it comes through the registered LevelFail operation.
 */
#include "game/modes/LevelFifteen.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelFifteen::Start() {
    reportMissing(*this, {{"enemy", bool(enemy)},
                          {"enemy1", bool(enemy1)},
                          {"enemy2", bool(enemy2)},
                          {"enemy3", bool(enemy3)},
                          {"enemy4", bool(enemy4)}});
}

void LevelFifteen::Update() {
    if (!check && allDead({&enemy, &enemy1, &enemy2, &enemy3, &enemy4})) {
        check = true;
        completed(2.0f);
    }
    // Stands outside the check test, so it goes on after the win. Setting the speed again each
    // frame overrides any other speed given to the targets while fire is held.
    if (fireHeld())
        for (const engine::Ref<DamageManager>* e : {&enemy, &enemy1, &enemy2, &enemy3, &enemy4}) setSpeed(moverOf(*e), 3.0f);
}

void LevelFifteen::LevelFail() { failed(1.0f); }

LONGSHOT_COMPONENT(LevelFifteen) {
    type.field("enemy", &LevelFifteen::enemy)
        .field("enemy1", &LevelFifteen::enemy1)
        .field("enemy2", &LevelFifteen::enemy2)
        .field("enemy3", &LevelFifteen::enemy3)
        .field("enemy4", &LevelFifteen::enemy4)
        .op("LevelFail", &LevelFifteen::LevelFail);
}

} // namespace game
