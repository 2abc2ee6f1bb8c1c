#pragma once

#include "engine/runtime/Providers.h"

namespace kits {

// Whether the bullet camera may slow the world down: only while the game says play is running.
// The game's mission controller installs it; without one, play counts as running.
class SlowMotionGate {
public:
    virtual ~SlowMotionGate() = default;
    virtual bool playRunning() const = 0;

    static inline engine::Instance<SlowMotionGate> instance;
};

} // namespace kits
