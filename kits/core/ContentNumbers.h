#pragma once

#include <string_view>

namespace kits {

// Run-time guards for designer numbers that would otherwise hang the game or be undefined
// behaviour (a NaN delay, a negative count, a float too large for an int). Each returns a value
// that is safe to use and logs one line naming the object and field when it had to change it.
// `longshot validate` refuses the same values in shipped content.

// Seconds: NaN or infinite becomes `fallback`, negative 0, beyond `max` max.
float keepSeconds(std::string_view who, std::string_view field, float value, float fallback, float max);
// Any finite number; NaN or infinite becomes `fallback`.
float keepFinite(std::string_view who, std::string_view field, float value, float fallback);
// An int held to lo..hi.
int keepInt(std::string_view who, std::string_view field, int value, int lo, int hi);
// A float truncated toward zero into an int, saturating at the int range; NaN becomes 0.
int truncateToInt(std::string_view who, std::string_view field, float value);

} // namespace kits
