#pragma once

#include "kits/haptics/HapticPattern.h"

namespace kits {

// A device's vibration: predefined patterns where the device has them, and a plain buzz.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual bool supportsPatterns() const = 0;
    virtual void play(HapticPattern pattern) = 0;
    virtual void vibrate() = 0;
};

} // namespace kits
