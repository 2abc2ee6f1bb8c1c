/*
 * Weighs one gunman against one officer and requests a single outcome behind one latch.
 */
#include "game/modes/LevelTwoA.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/Slider.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

void LevelTwoA::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)}, {"police1", bool(police1)}, {"police1Slider", bool(police1Slider)}});
}

void LevelTwoA::Update() {
    if (check) return;
    // The gunman's death is tested first, so it wins even if the officer dies in the same update.
    if (dead(enemy1)) {
        check = true;
        completed(2.0f);
    } else if (dead(police1) || emptied(police1Slider)) {
        check = true;
        failed(1.0f);
    }
}

LONGSHOT_COMPONENT(LevelTwoA) {
    type.field("enemy1", &LevelTwoA::enemy1)
        .field("police1", &LevelTwoA::police1)
        .field("police1Slider", &LevelTwoA::police1Slider);
}

} // namespace game
