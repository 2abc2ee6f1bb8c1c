#pragma once

namespace kits {

// The predefined vibration patterns of the haptics service.
enum class HapticPattern { Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Selection };

const char* hapticPatternName(HapticPattern pattern);

} // namespace kits
