#include "app/desktop/ui/BuiltinSprites.h"

#include <algorithm>
#include <cmath>

namespace app::ui {

namespace {

constexpr int kSize = 256;

// Coverage of a ring between inner and outer radius (fractions of half the size), with a
// one-pixel soft edge.
SpritePixels ring(float inner, float outer) {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
            const float a = std::clamp(outer * half - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - inner * half + 0.5f, 0.0f, 1.0f);
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return s;
}

// The view through a rifle scope: black outside a round lens, a thin dark rim and a fine cross.
SpritePixels scope() {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
            const float d = std::hypot(dx, dy) / half;
            float a = std::clamp((d - 0.96f) * 40.0f, 0.0f, 1.0f);                       // outside the lens
            a = std::max(a, std::clamp(1.0f - std::abs(d - 0.93f) * 60.0f, 0.0f, 0.8f)); // the rim
            const bool cross = (std::abs(dx) < 0.6f || std::abs(dy) < 0.6f) && d < 0.9f && d > 0.04f;
            if (cross) a = std::max(a, 0.85f);
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 0)] = 0;
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 1)] = 0;
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 2)] = 0;
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return s;
}

// White, clear in the middle and thickening toward the edges and corners: a tint that leaves the
// centre of the view free (the blood overlay of levels where the enemies shoot back).
SpritePixels vignette() {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            const float a = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * a * 255.0f));
        }
    return s;
}

} // namespace

bool isBuiltinSprite(std::string_view name) {
    return name == "builtin:ring" || name == "builtin:circle" || name == "builtin:scope" || name == "builtin:vignette";
}

SpritePixels builtinSprite(std::string_view name) {
    if (name == "builtin:ring") return ring(0.78f, 0.98f);
    if (name == "builtin:circle") return ring(-1.0f, 0.98f);
    if (name == "builtin:scope") return scope();
    if (name == "builtin:vignette") return vignette();
    return {};
}

} // namespace app::ui
