/*
 * Requests the win once when both targets are dead; it has no losing condition of its own and
 * passes on the registered LevelFailed operation.
 */
#include "game/modes/LevelTwelve.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelTwelve::Start() { reportMissing(*this, {{"enemy1", bool(enemy1)}, {"enemy2", bool(enemy2)}}); }

void LevelTwelve::Update() {
    // With either reference unset this stays false, so the win is never requested.
    if (!check && allDead({&enemy1, &enemy2})) {
        check = true;
        completed(2.0f);
    }
}

void LevelTwelve::LevelFailed() { failedNow(); }

LONGSHOT_COMPONENT(LevelTwelve) {
    type.field("enemy1", &LevelTwelve::enemy1).field("enemy2", &LevelTwelve::enemy2).op("LevelFailed", &LevelTwelve::LevelFailed);
}

} // namespace game
