/*
 * Fills a wave pass by pass through the caller's own counters, so a kill that lowers `spawned`
 * meanwhile keeps the loop going.
 */
#include "game/modes/WaveFill.h"

namespace game {

engine::Routine fillWave(WaveFill fill, std::function<bool()> ready, std::function<void()> spawn) {
    while (fill.spawned < fill.most) {
        // Claimed before any wait, so an overlapping fill does not take the same place.
        fill.spawned += 1;
        if (fill.count < fill.total) {
            fill.count += 1;
            if (!ready()) co_await engine::waitUntil(ready);
            spawn();
            co_await engine::waitForSeconds(fill.pause);
        } else {
            co_await engine::nextFrame();
        }
    }
    co_await engine::nextFrame();
}

} // namespace game
