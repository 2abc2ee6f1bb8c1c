/*
 * Routes vibration requests to the one backend held by the running engine's providers. Callers use
 * play and vibrate, which go through backend(), so a request made before any install still finds
 * an object to call.
 */
#include "kits/haptics/Haptics.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "kits/haptics/NullHaptics.h"

namespace kits {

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
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

void Haptics::install(std::unique_ptr<HapticsBackend> backend) {
    // Null is accepted and puts a NullHaptics in place, so the provider slot is not left empty.
    engine::Engine::current().providers().own<HapticsBackend>(backend ? std::move(backend) : std::make_unique<NullHaptics>());
}

HapticsBackend& Haptics::backend() {
    engine::Providers& providers = engine::Engine::current().providers();
    if (HapticsBackend* b = providers.get<HapticsBackend>()) return *b;
    return providers.own<HapticsBackend>(std::make_unique<NullHaptics>());
}

void Haptics::play(HapticPattern pattern, bool fallbackToVibration) {
    HapticsBackend& b = backend();
    // Logged before the choice below, so the request shows even when nothing vibrates.
    engine::log::debug("haptic pattern {}", hapticPatternName(pattern));
    if (b.supportsPatterns())
        b.play(pattern);
    else if (fallbackToVibration)
        b.vibrate();
}

void Haptics::vibrate() { backend().vibrate(); }

} // namespace kits
