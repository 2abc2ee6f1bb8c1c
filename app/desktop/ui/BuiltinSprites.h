#pragma once

#include "app/desktop/ui/UiGeometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace app::ui {

// Shapes an image can name as its sprite without a texture file: "builtin:ring" (a loading
// ring), "builtin:circle" (a disc), "builtin:scope" (a scope lens), the reticles
// "builtin:reticle-ring", "-duplex", "-mildot" and "-chevron" (fine lines on the lens's square,
// open at the point of aim), "builtin:hitmarker" and "builtin:lock" (a padlock), all white with
// coverage in alpha; "builtin:tile" and "builtin:tile-selected" (a level button, slate or accent
// with a white rim) carry their own colours. RGBA8, bottom row first.
struct SpritePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

bool isBuiltinSprite(std::string_view name);
SpritePixels builtinSprite(std::string_view name); // empty for unknown names

// "builtin:vignette" as untextured cells over rect, the tint's alpha shaded at their corners and
// its clear middle left out: the same look as the texture at a fraction of the pixels, which a
// software renderer pays for one by one.
inline constexpr std::string_view kVignetteSprite = "builtin:vignette";
void addVignette(std::vector<UiVertex>& out, const engine::Rect& rect, engine::Vec4 tint);

} // namespace app::ui
