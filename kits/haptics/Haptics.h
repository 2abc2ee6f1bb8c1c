#pragma once

#include "kits/haptics/HapticPattern.h"
#include "kits/haptics/HapticsBackend.h"

#include <memory>

namespace kits {

// The haptics service. The backend is the running engine's: a NullHaptics stands in until the
// front end installs the device's.
class Haptics {
public:
    static void install(std::unique_ptr<HapticsBackend> backend);
    static HapticsBackend& backend();

    // Plays a predefined pattern; on a device without patterns, falls back to a plain vibration
    // when asked to, else does nothing.
    static void play(HapticPattern pattern, bool fallbackToVibration = false);
    // The device's plain vibration.
    static void vibrate();
};

} // namespace kits
