#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Low levels shrink the 3D view, which costs phones the most; the top levels add multisampling.
const std::array<QualityPreset, QualitySettings::kLevelCount> kPresets = {{
    {"Very Low", 0.7f, 0, false},
    {"Low", 0.75f, 0, false},
    {"Medium Low", 0.9f, 0, true},
    {"Medium", 1.0f, 0, true},
    {"High", 1.0f, 2, true},
    {"Ultra", 1.0f, 4, true},
}};

int currentLevel = 0;

} // namespace

int QualitySettings::qualityLevel() { return currentLevel; }

void QualitySettings::setQualityLevel(int level) {
    const int clamped = std::clamp(level, 0, kLevelCount - 1);
    if (clamped != level) log::warn("quality level {} is outside 0..{}; using {}", level, kLevelCount - 1, clamped);
    currentLevel = clamped;
}

const QualityPreset& QualitySettings::preset(int level) { return kPresets[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))]; }

} // namespace engine
