/*
 * Polls three damage controllers every update and answers three separate conditions, each behind
 * its own latch so it acts once. The conditions overlap: the last death can meet the win check and
 * a vehicle check in the same update, and then the win is requested first and the vehicle still
 * stops.
 */
#include "game/modes/LevelFourteen.h"

#include "engine/reflect/Registry.h"
#include "game/modes/LevelScript.h"
#include "game/opponents/DamageManager.h"
#include "kits/path/PathMover.h"

namespace game {

using namespace levelscript;

void LevelFourteen::Start() {
    reportMissing(*this, {{"enemy1", bool(enemy1)},
                          {"enemy3", bool(enemy3)},
                          {"enemy4", bool(enemy4)},
                          {"bus", bool(bus)},
                          {"helicopter", bool(helicopter)}});
}

void LevelFourteen::Update() {
    if (!check && allDead({&enemy1, &enemy3, &enemy4})) {
        check = true;
        completed(2.0f);
    }
    // The latch is set even with no helicopter assigned, so the stop is tried only once.
    if (!heliCheck && dead(enemy1)) {
        heliCheck = true;
        if (helicopter) helicopter->stop();
    }
    // One crew member alive keeps the bus moving.
    if (!busCheck && allDead({&enemy3, &enemy4})) {
        busCheck = true;
        if (bus) bus->stop();
    }
}

void LevelFourteen::LevelFailed() { failedNow(); }

LONGSHOT_COMPONENT(LevelFourteen) {
    type.field("enemy1", &LevelFourteen::enemy1)
        .field("enemy3", &LevelFourteen::enemy3)
        .field("enemy4", &LevelFourteen::enemy4)
        .field("bus", &LevelFourteen::bus)
        .field("helicopter", &LevelFourteen::helicopter)
        .op("LevelFailed", &LevelFourteen::LevelFailed);
}

} // namespace game
