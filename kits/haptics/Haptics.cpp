#include "kits/haptics/Haptics.h"

#include "engine/core/Log.h"
#include "kits/haptics/NullHaptics.h"

namespace kits {

namespace {
std::unique_ptr<HapticsBackend>& slot() {
    static std::unique_ptr<HapticsBackend> backend = std::make_unique<NullHaptics>();
    return backend;
}
} // namespace

const char* hapticPatternName(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::Success:
        return "Success";
    case HapticPattern::Warning:
        return "Warning";
    case HapticPattern::Failure:
        return "Failure";
    case HapticPattern::LightImpact:
        return "LightImpact";
    case HapticPattern::MediumImpact:
        return "MediumImpact";
    case HapticPattern::HeavyImpact:
        return "HeavyImpact";
    case HapticPattern::Selection:
        return "Selection";
    }
    return "Unknown";
}

void Haptics::install(std::unique_ptr<HapticsBackend> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<NullHaptics>();
}

HapticsBackend& Haptics::backend() { return *slot(); }

void Haptics::play(HapticPattern pattern, bool fallbackToVibration) {
    HapticsBackend& b = backend();
    engine::log::debug("haptic pattern {}", hapticPatternName(pattern));
    if (b.supportsPatterns())
        b.play(pattern);
    else if (fallbackToVibration)
        b.vibrate();
}

void Haptics::vibrate() { backend().vibrate(); }

} // namespace kits
