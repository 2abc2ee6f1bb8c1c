#pragma once

namespace app::gl {

// What one rendering-quality level costs on the desktop renderer: the fraction of the window's
// pixels the 3D view is drawn at, multisampling, and whether fog is worked out per pixel.
struct RenderQuality {
    float renderScale = 1.0f;
    int msaaSamples = 0;
    bool perPixelFog = true;
};

// The preset for an engine quality level (0..5; others are clamped).
const RenderQuality& renderQuality(int level);
// The preset for the engine's current level.
const RenderQuality& currentRenderQuality();

} // namespace app::gl
