#pragma once

#include "kits/haptics/HapticsBackend.h"

#include <vector>

namespace kits {

// No device: records what was asked, for tests and the headless runner.
class NullHaptics : public HapticsBackend {
public:
    explicit NullHaptics(bool patterns = true) : patterns_(patterns) {}

    bool supportsPatterns() const override { return patterns_; }
    void play(HapticPattern pattern) override { played.push_back(pattern); }
    void vibrate() override { ++vibrations; }

    std::vector<HapticPattern> played;
    int vibrations = 0;

private:
    bool patterns_;
};

} // namespace kits
