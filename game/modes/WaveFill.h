#pragma once

#include "engine/runtime/Routine.h"

#include <functional>

namespace game {

// The counters a wave fills by: fields of the wave controller that runs the fill.
struct WaveFill {
    int& spawned;       // enemies the fill considers in play
    int& count;         // spawns (and kills) counted so far
    const int& total;   // what the count is measured against
    int most;           // the most in play at once
    const float& pause; // seconds after each spawn
};

// Brings the enemies in play up to `most`, one per pass: a pass below the total counts a spawn,
// waits until `ready` holds, calls `spawn` and pauses; a pass at the total only takes a frame.
// The wave controller owns the routine, so its counters outlive it.
engine::Routine fillWave(WaveFill fill, std::function<bool()> ready, std::function<void()> spawn);

} // namespace game
