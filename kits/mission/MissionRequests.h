#pragma once

#include "engine/runtime/Providers.h"

namespace kits {

// What kit components may ask of the running mission: to end it, now or after a delay. The
// game's mission controller implements it and installs itself as the instance at creation.
class MissionRequests {
public:
    virtual ~MissionRequests() = default;

    virtual void LevelFailed() = 0;           // fail at once
    virtual void LevelFailed(float time) = 0; // fail after `time` seconds of game time
    virtual void LevelCompleted(float time) = 0;

    // The running mission; null when none (or when its object was destroyed).
    static inline engine::Instance<MissionRequests> instance;
};

} // namespace kits
