/*
 * Watches two gunmen and two officers each frame and asks once for the mission's outcome. Start
 * only reports references left unset; Update does the judging, and check closes it after the first
 * result.
 */
#include "game/modes/LevelEight.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/Slider.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelEight::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)},
                          {"enemy2", bool(enemy2)},
                          {"police1", bool(police1)},
                          {"police2", bool(police2)},
                          {"police1Slider", bool(police1Slider)},
                          {"police2Slider", bool(police2Slider)}});
}

void LevelEight::Update() {
    if (check) return;
    // The win is tested first, so if the last gunman and an officer die within the same frame, the
    // mission is won.
    if (allDead({&enemy1, &enemy2})) {
        check = true;
        completed(2.0f);
    } else if (anyDead({&police1, &police2}) || anyEmptied({&police1Slider, &police2Slider})) {
        check = true;
        failed(1.0f);
    }
}

LONGSHOT_COMPONENT(LevelEight) {
    type.field("enemy1", &LevelEight::enemy1)
        .field("enemy2", &LevelEight::enemy2)
        .field("police1", &LevelEight::police1)
        .field("police2", &LevelEight::police2)
        .field("police1Slider", &LevelEight::police1Slider)
        .field("police2Slider", &LevelEight::police2Slider);
}

} // namespace game
