/*
 * Replaces out-of-range numbers with usable ones and logs a warning for each replacement through
 * changed(). Values already in range pass through silently.
 */
#include "kits/core/ContentNumbers.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kits {

namespace {

template <class T> void changed(std::string_view who, std::string_view field, T from, T to) {
    engine::log::warn("'{}': {} {} is out of range; using {}", who, field, from, to);
}

} // namespace

float keepSeconds(std::string_view who, std::string_view field, float value, float fallback, float max) {
    float out = value;
    // Tested before clamping because std::clamp would let NaN through. The fallback itself is not
    // held to max.
    if (!std::isfinite(value))
        out = fallback;
    else
        out = std::clamp(value, 0.0f, max);
    // NaN compares unequal to everything, so a replaced NaN is reported too.
    if (out != value) changed(who, field, value, out);
    return out;
}

float keepFinite(std::string_view who, std::string_view field, float value, float fallback) {
    if (std::isfinite(value)) return value;
    changed(who, field, value, fallback);
    return fallback;
}

int keepInt(std::string_view who, std::string_view field, int value, int lo, int hi) {
    // std::clamp requires lo to be no greater than hi.
    const int out = std::clamp(value, lo, hi);
    if (out != value) changed(who, field, value, out);
    return out;
}

int truncateToInt(std::string_view who, std::string_view field, float value) {
    // The largest float below 2^31 and the smallest at or above -2^31 convert exactly.
    constexpr float kAbove = 2147483648.0f;
    int out = 0;
    if (std::isnan(value))
        out = 0;
    else if (value >= kAbove)
        out = INT_MAX;
    else if (value < -kAbove)
        out = INT_MIN;
    else
        return static_cast<int>(value);
    engine::log::warn("'{}': {} {} is out of range; using {}", who, field, value, out);
    return out;
}

} // namespace kits
