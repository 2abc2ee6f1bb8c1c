/*
 * Keeps the current wave controller in one slot shared by the whole program and built on first
 * use.
 */
#include "game/modes/WaveControl.h"

#include "kits/core/ServiceSlot.h"

namespace game {

namespace {
kits::ServiceSlot<WaveControl>& slot() {
    static kits::ServiceSlot<WaveControl> s;
    return s;
}
} // namespace

WaveControl* WaveControl::current() { return slot().get(); }
void WaveControl::setCurrent(WaveControl* waves) { slot().set(waves); }
void WaveControl::clearCurrent(WaveControl* waves) { slot().clear(waves); }

} // namespace game
