#pragma once

#include <string>

namespace engine {

// What one rendering-quality level costs: the fraction of the window's pixels the 3D view is
// drawn at, multisampling, and whether fog is worked out per pixel or per vertex.
struct QualityPreset {
    std::string name;
    float renderScale = 1.0f;
    int msaaSamples = 0;
    bool perPixelFog = true;
};

// The rendering-quality levels the settings screen picks from: 0 (lowest) to 5 (highest).
class QualitySettings {
public:
    static constexpr int kLevelCount = 6;

    static int qualityLevel();
    // Levels outside 0..5 are clamped into it (and logged).
    static void setQualityLevel(int level);
    static const QualityPreset& preset(int level);
    static const QualityPreset& current() { return preset(qualityLevel()); }
};

} // namespace engine
