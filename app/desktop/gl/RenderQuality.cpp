#include "app/desktop/gl/RenderQuality.h"

#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace app::gl {

namespace {
// Low levels shrink the 3D view, which costs phones the most; the top levels add multisampling.
constexpr std::array<RenderQuality, 6> kPresets = {{
    {0.7f, 0, false},
    {0.8f, 0, false},
    {0.9f, 0, true},
    {1.0f, 0, true},
    {1.0f, 2, true},
    {1.0f, 4, true},
}};
} // namespace

const RenderQuality& renderQuality(int level) {
    return kPresets[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(kPresets.size()) - 1))];
}

const RenderQuality& currentRenderQuality() { return renderQuality(engine::QualitySettings::qualityLevel()); }

} // namespace app::gl
