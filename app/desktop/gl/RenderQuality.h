#pragma once

#include <string>
#include <vector>

namespace app::gl {

// What one rendering-quality level costs on the desktop renderer: the fraction of the window's
// pixels the 3D view is drawn at, multisampling, fog per pixel, the sun's shadow map (0: none;
// its reach in metres from the eye; four filtered taps or one), the generated surface patterns
// (0: plain colour; otherwise their size in pixels) and their relief, how many lamps light a
// frame, how many raindrops fall round the view, and whether content textures blend two mip
// levels (trilinear) or take the nearest.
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
    bool trilinear = false;
};

// What a frame and a run of draws need of the lit shader beyond the preset. Software renderers
// shade both sides of every branch, so work that a frame does not need is left out of the
// program rather than skipped by a uniform: the lamp loop when no lamp shines, the lit panes'
// hashing by day, the wet look out of rain, texture sampling for plain colours.
struct LitVariant {
    bool lamps = false;    // a point light reaches the view
    bool lightsOn = false; // dusk or night: lit window panes
    bool wet = false;      // rain
    bool textured = false; // a content texture (else plain colour)
};

// The lit shader's defines for a preset and a variant (see kLitVertex).
std::vector<std::string> litFeatures(const RenderQuality& q, const LitVariant& v = {});

// The preset for an engine quality level (0..5; others are clamped).
const RenderQuality& renderQuality(int level);
// The preset for the engine's current level.
const RenderQuality& currentRenderQuality();

} // namespace app::gl
