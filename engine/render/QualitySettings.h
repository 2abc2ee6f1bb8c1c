#pragma once

#include <string_view>

namespace engine {

// The rendering quality preset in use, by index: 0 is the cheapest, presetCount() - 1 the
// richest; held by the running engine. The renderer reads it each frame and decides what each
// preset turns on.
class QualitySettings {
public:
    static int presetCount();
    static std::string_view presetName(int index);
    static int qualityLevel();
    // Indices outside the presets are clamped to the nearest one (and logged).
    static void setQualityLevel(int index);
};

} // namespace engine
