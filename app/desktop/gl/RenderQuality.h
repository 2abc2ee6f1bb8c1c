#pragma once

#include <string>
#include <vector>

namespace app::gl {

// What one rendering-quality level costs on the desktop renderer: the fraction of the window's
// pixels the 3D view is drawn at, multisampling, fog per pixel, the sun's shadow map (0: none;
// its reach in metres from the eye; four filtered taps or one), the generated surface patterns
// (0: plain colour; otherwise their size in pixels) and their relief, how many lamps light a
// frame, and how many raindrops fall round the view.
struct RenderQuality {
    float renderScale = 1.0f;
    int msaaSamples = 0;
    bool perPixelFog = true;
    int shadowMapSize = 0;
    float shadowDistance = 0.0f;
    bool softShadows = false;
    int surfaceSize = 0;
    bool relief = false;
    int pointLights = 0;
    int rainDrops = 0;
};

// The lit shader's defines for a preset (see kLitVertex).
std::vector<std::string> litFeatures(const RenderQuality& q);

// The preset for an engine quality level (0..5; others are clamped).
const RenderQuality& renderQuality(int level);
// The preset for the engine's current level.
const RenderQuality& currentRenderQuality();

} // namespace app::gl
