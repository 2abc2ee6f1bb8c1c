/*
 * Holds the current quality level as an index into a fixed table of preset names, starting at the
 * lowest. Setting a level and looking up a name both go through the same clamp, so neither can
 * leave the table.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/runtime/RunStatics.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 6> kPresets{"Lowest", "Low", "Medium-Low", "Medium", "Medium-High", "High"};
RunStatic<int> currentLevel{0}; // held by the running engine

// Index 9 becomes 5 and -1 becomes 0.
int clampIndex(int index) { return std::clamp(index, 0, static_cast<int>(kPresets.size()) - 1); }
} // namespace

int QualitySettings::presetCount() { return static_cast<int>(kPresets.size()); }
std::string_view QualitySettings::presetName(int index) { return kPresets[static_cast<std::size_t>(clampIndex(index))]; }
int QualitySettings::qualityLevel() { return currentLevel; }

void QualitySettings::setQualityLevel(int index) {
    const int level = clampIndex(index);
    if (level != index) log::warn("quality level {} is not a preset; using {}", index, level);
    currentLevel = level;
}

} // namespace engine
