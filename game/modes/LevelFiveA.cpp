/*
 * Watches a target and a civilian with a separate flag for each, so one outcome does not block the
 * other, and both can be asked for in the same frame.
 */
#include "game/modes/LevelFiveA.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelFiveA::Start() { reportMissing(*this, {{"enemy", bool(enemy)}, {"civilian", bool(civilian)}}); }

void LevelFiveA::Update() {
    if (!check && dead(enemy)) {
        check = true;
        completed(2.0f);
    }
    if (!check2 && dead(civilian)) {
        check2 = true;
        failed(2.0f);
    }
}

LONGSHOT_COMPONENT(LevelFiveA) { type.field("enemy", &LevelFiveA::enemy).field("civilian", &LevelFiveA::civilian); }

} // namespace game
