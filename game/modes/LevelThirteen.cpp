/*
 * Decides a fight between two groups of four, with one latch shared by win and loss. Officers are
 * watched in two ways, through their damage controllers and through their health bars, and either
 * is enough to lose.
 */
#include "game/modes/LevelThirteen.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/Slider.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"

namespace game {

using namespace levelscript;

// The names matter for reading the log: an unset enemy makes the win impossible, because allDead
// then stays false, while an unset officer or bar only drops out of the loss check.
void LevelThirteen::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)},
                          {"enemy2", bool(enemy2)},
                          {"enemy3", bool(enemy3)},
                          {"enemy4", bool(enemy4)},
                          {"police1", bool(police1)},
                          {"police2", bool(police2)},
                          {"police3", bool(police3)},
                          {"police4", bool(police4)},
                          {"police1Slider", bool(police1Slider)},
                          {"police2Slider", bool(police2Slider)},
                          {"police3Slider", bool(police3Slider)},
                          {"police4Slider", bool(police4Slider)}});
}

void LevelThirteen::Update() {
    if (check) return;
    // The win has precedence when both sides meet their condition in one update.
    if (allDead({&enemy1, &enemy2, &enemy3, &enemy4})) {
        check = true;
        // A bar at or below zero loses even while that officer's damage controller doesn't yet
        // report a death.
        completed(2.0f);
    } else if (anyDead({&police1, &police2, &police3, &police4}) ||
               anyEmptied({&police1Slider, &police2Slider, &police3Slider, &police4Slider})) {
        check = true;
        failed(1.0f);
    }
}

LONGSHOT_COMPONENT(LevelThirteen) {
    type.field("enemy1", &LevelThirteen::enemy1)
        .field("enemy2", &LevelThirteen::enemy2)
        .field("enemy3", &LevelThirteen::enemy3)
        .field("enemy4", &LevelThirteen::enemy4)
        .field("police1", &LevelThirteen::police1)
        .field("police2", &LevelThirteen::police2)
        .field("police3", &LevelThirteen::police3)
        .field("police4", &LevelThirteen::police4)
        .field("police1Slider", &LevelThirteen::police1Slider)
        .field("police2Slider", &LevelThirteen::police2Slider)
        .field("police3Slider", &LevelThirteen::police3Slider)
        .field("police4Slider", &LevelThirteen::police4Slider);
}

} // namespace game
