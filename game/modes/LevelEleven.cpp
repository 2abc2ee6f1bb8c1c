/*
 * Asks for the win once all three enemies are dead. Update has no losing case: failure comes only
 * through LevelFailed, which is registered as an operation so that it can be called by name.
 */
#include "game/modes/LevelEleven.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelEleven::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)}, {"enemy2", bool(enemy2)}, {"enemy3", bool(enemy3)}});
}

void LevelEleven::Update() {
    if (!check && allDead({&enemy1, &enemy2, &enemy3})) {
        check = true;
        completed(2.0f);
    }
}

void LevelEleven::LevelFailed() { failedNow(); }

LONGSHOT_COMPONENT(LevelEleven) {
    type.field("enemy1", &LevelEleven::enemy1)
        .field("enemy2", &LevelEleven::enemy2)
        .field("enemy3", &LevelEleven::enemy3)
        .op("LevelFailed", &LevelEleven::LevelFailed);
}

} // namespace game
