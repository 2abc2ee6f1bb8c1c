/*
 * Judges a mission that needs a head shot, asking for one outcome and then ignoring later deaths.
 */
#include "game/modes/LevelFour.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelFour::Start() {
    reportMissing(*this, {{"civilianOne", bool(civilianOne)},
                          {"civilianTwo", bool(civilianTwo)},
                          {"civilianThree", bool(civilianThree)},
                          {"enemy", bool(enemy)}});
}

void LevelFour::Update() {
    if (check) return;
    // Civilians come first, so a civilian's death in the same frame loses even when the target
    // fell to a head shot.
    if (anyDead({&civilianOne, &civilianTwo, &civilianThree})) {
        check = true;
        failed(2.0f);
    } else if (dead(enemy)) {
        check = true;
        // The kind of shot is judged only once, when the death is first seen.
        if (headShot(enemy))
            completed(2.0f);
        else
            failed(2.0f);
    }
}

void LevelFour::LevelFail() { failed(1.0f); }

LONGSHOT_COMPONENT(LevelFour) {
    type.field("civilianOne", &LevelFour::civilianOne)
        .field("civilianTwo", &LevelFour::civilianTwo)
        .field("civilianThree", &LevelFour::civilianThree)
        .field("enemy", &LevelFour::enemy)
        .op("LevelFail", &LevelFour::LevelFail);
}

} // namespace game
