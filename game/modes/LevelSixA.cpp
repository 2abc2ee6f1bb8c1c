/*
 * Requests the win once when two targets are both dead; losing comes only through the registered
 * LevelFailed operation.
 */
#include "game/modes/LevelSixA.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelSixA::Start() { reportMissing(*this, {{"enemy1", bool(enemy1)}, {"enemy2", bool(enemy2)}}); }

void LevelSixA::Update() {
    // The deaths may come in different updates, as each check reads both targets afresh.
    if (!check && allDead({&enemy1, &enemy2})) {
        check = true;
        completed(2.0f);
    }
}

void LevelSixA::LevelFailed() { failedNow(); }

LONGSHOT_COMPONENT(LevelSixA) {
    type.field("enemy1", &LevelSixA::enemy1).field("enemy2", &LevelSixA::enemy2).op("LevelFailed", &LevelSixA::LevelFailed);
}

} // namespace game
