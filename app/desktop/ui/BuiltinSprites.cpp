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

void put(SpritePixels& s, int x, int y, float r, float g, float b, float a) {
    const auto at = static_cast<std::size_t>((y * s.width + x) * 4);
    for (int i = 0; i < 4; ++i) {
        const float v = i == 0 ? r : i == 1 ? g : i == 2 ? b : a;
        s.rgba[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
}

// Signed distance (in pixels, negative inside) from a rounded square filling the sprite.
float roundedSquare(float x, float y, float radius) {
    const float half = kSize * 0.5f;
    const float qx = std::abs(x - half) - (half - radius - 1), qy = std::abs(y - half) - (half - radius - 1);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A level tile: slate, or, when selected, the accent colour with a white rim. Coloured in itself,
// so its image is left white.
SpritePixels tile(bool selected) {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = roundedSquare(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 36.0f);
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float rim = selected ? std::clamp(d + 14.5f, 0.0f, 1.0f) : 0.0f;
            const float r = selected ? 0.85f : 0.22f, g = selected ? 0.55f : 0.26f, b = selected ? 0.15f : 0.32f;
            put(s, x, y, r + (1 - r) * rim, g + (1 - g) * rim, b + (1 - b) * rim, a);
        }
    return s;
}

// A padlock: a shackle arc over a body with a keyhole.
SpritePixels padlock() {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const bool body = fx > 48 && fx < 208 && fy > 24 && fy < 140;
            const float arc = std::hypot(fx - 128.0f, fy - 140.0f);
            const bool shackle = fy >= 140 && arc > 44 && arc < 70 && fy < 230;
            const bool keyhole = std::hypot(fx - 128.0f, fy - 96.0f) < 16 || (std::abs(fx - 128.0f) < 7 && fy > 52 && fy < 96);
            put(s, x, y, 1, 1, 1, (body && !keyhole) || shackle ? 1.0f : 0.0f);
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
    return name == "builtin:vignette" || name == "builtin:ring" || name == "builtin:circle" || name == "builtin:scope" ||
           name == "builtin:tile" || name == "builtin:tile-selected" || name == "builtin:lock";
}

SpritePixels builtinSprite(std::string_view name) {
    if (name == "builtin:ring") return ring(0.78f, 0.98f);
    if (name == "builtin:circle") return ring(-1.0f, 0.98f);
    if (name == "builtin:scope") return scope();
    if (name == "builtin:vignette") return vignette();
    if (name == "builtin:tile") return tile(false);
    if (name == "builtin:tile-selected") return tile(true);
    if (name == "builtin:lock") return padlock();
    return {};
}

} // namespace app::ui
