#include "app/desktop/gl/RenderQuality.h"

#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace app::gl {

namespace {
// Low levels shrink the 3D view and drop the shadows, which cost phones the most; the middle ones
// bring the sun's shadow and the surface patterns; the top levels add relief, filtered shadows
// reaching further, multisampling and trilinear textures (the nearest mip level looks alike at a
// glance and costs the software renderer half the texel reads).
constexpr std::array<RenderQuality, 6> kPresets = {{
    // scale, msaa, pixel fog, shadow map, reach, soft, patterns, relief, lamps, rain, trilinear
    {0.7f, 0, false, 0, 0.0f, false, 0, false, 0, 300, false},
    {0.8f, 0, false, 0, 0.0f, false, 128, false, 2, 600, false},
    {0.9f, 0, true, 1024, 220.0f, false, 128, false, 4, 900, false},
    {1.0f, 0, true, 2048, 320.0f, false, 256, false, 6, 1200, false},
    {1.0f, 2, true, 2048, 380.0f, true, 256, true, 8, 1800, true},
    {1.0f, 4, true, 4096, 450.0f, true, 512, true, 8, 2400, true},
}};
} // namespace

const RenderQuality& renderQuality(int level) {
    return kPresets[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(kPresets.size()) - 1))];
}

std::vector<std::string> litFeatures(const RenderQuality& q, const LitVariant& v) {
    std::vector<std::string> d;
    if (q.perPixelFog) d.emplace_back("FOG_PER_PIXEL");
    if (q.shadowMapSize > 0) d.emplace_back("SHADOWS");
    if (q.shadowMapSize > 0 && q.softShadows) d.emplace_back("SHADOW_PCF");
    if (q.surfaceSize > 0) d.emplace_back("SURFACES");
    if (q.surfaceSize > 0 && q.relief) d.emplace_back("RELIEF");
    if (q.pointLights > 0 && v.lamps) d.emplace_back("POINT_LIGHTS");
    if (v.lightsOn) d.emplace_back("LIT_PANES");
    if (v.wet) d.emplace_back("WET");
    if (v.textured) d.emplace_back("TEXTURED");
    return d;
}

const RenderQuality& currentRenderQuality() { return renderQuality(engine::QualitySettings::qualityLevel()); }

} // namespace app::gl
