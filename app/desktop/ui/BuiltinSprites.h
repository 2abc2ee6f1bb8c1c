#pragma once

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

} // namespace app::ui
