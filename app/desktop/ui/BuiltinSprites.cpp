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

// The view through a rifle scope: black outside a round lens and a thin dark rim. The aiming mark
// is the rifle's reticle, drawn over it.
SpritePixels scope() {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
            const float d = std::hypot(dx, dy) / half;
            float a = std::clamp((d - 0.96f) * 40.0f, 0.0f, 1.0f);                       // outside the lens
            a = std::max(a, std::clamp(1.0f - std::abs(d - 0.93f) * 60.0f, 0.0f, 0.8f)); // the rim
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return s;
}

// The scope's housing where the lens (engine::ScopeLens) shows the world: a dark rim round the
// glass fading into the dimmed view outside, which the lens pass draws.
SpritePixels scopeRim() {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
            const float d = std::hypot(dx, dy) / half;
            float a = std::clamp(1.0f - std::abs(d - 0.945f) * 40.0f, 0.0f, 0.95f);                   // the rim
            a = std::max(a, std::clamp((1.0f - d) * 12.0f, 0.0f, 0.6f) * (d > 0.945f ? 1.0f : 0.0f)); // the housing
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return s;
}

// Reticles: fine lines on a transparent square the size of the lens, in white (the image's colour
// tints them), each leaving the point of aim open so the mark never hides what it is on.
constexpr int kReticleSize = 1024;

struct Segment {
    float x0, y0, x1, y1, halfWidth; // in lens radii from the centre
};
struct Ring {
    float radius, halfWidth;
    float cx = 0.0f, cy = 0.0f;
};

float segmentDistance(float px, float py, const Segment& s) {
    const float vx = s.x1 - s.x0, vy = s.y1 - s.y0;
    const float len2 = vx * vx + vy * vy;
    const float t = len2 > 0.0f ? std::clamp(((px - s.x0) * vx + (py - s.y0) * vy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (s.x0 + t * vx), py - (s.y0 + t * vy));
}

// The four arms of a cross from radius `from` out to `to`.
void cross(std::vector<Segment>& out, float from, float to, float halfWidth) {
    out.push_back({from, 0, to, 0, halfWidth});
    out.push_back({-from, 0, -to, 0, halfWidth});
    out.push_back({0, from, 0, to, halfWidth});
    out.push_back({0, -from, 0, -to, halfWidth});
}

SpritePixels reticle(const std::vector<Segment>& segments, const std::vector<Ring>& rings, int size = kReticleSize) {
    SpritePixels s{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), 255)};
    const float half = static_cast<float>(size) * 0.5f;
    const float pixel = 1.0f / half; // one texel in lens radii: the soft edge
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = (static_cast<float>(x) + 0.5f - half) / half, py = (static_cast<float>(y) + 0.5f - half) / half;
            float a = 0.0f;
            for (const Segment& seg : segments)
                a = std::max(a, std::clamp((seg.halfWidth - segmentDistance(px, py, seg)) / pixel + 0.5f, 0.0f, 1.0f));
            for (const Ring& r : rings) {
                const float d = std::abs(std::hypot(px - r.cx, py - r.cy) - r.radius);
                a = std::max(a, std::clamp((r.halfWidth - d) / pixel + 0.5f, 0.0f, 1.0f));
            }
            s.rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return s;
}

constexpr float kFine = 0.0015f; // a line a pixel and a half wide on a 1080-pixel lens

SpritePixels reticleRing() {
    std::vector<Segment> lines;
    cross(lines, 0.06f, 0.92f, kFine);
    return reticle(lines, {{0.03f, kFine}});
}

SpritePixels reticleDuplex() {
    std::vector<Segment> lines;
    cross(lines, 0.05f, 0.35f, kFine);
    cross(lines, 0.35f, 0.92f, kFine * 4.0f);
    return reticle(lines, {});
}

SpritePixels reticleMilDot() {
    std::vector<Segment> lines;
    cross(lines, 0.05f, 0.92f, kFine);
    std::vector<Ring> dots;
    for (int i = 1; i <= 5; ++i) {
        const float at = 0.12f * static_cast<float>(i);
        for (auto [cx, cy] : {std::pair{at, 0.0f}, {-at, 0.0f}, {0.0f, at}, {0.0f, -at}}) dots.push_back({0.012f, kFine, cx, cy});
    }
    return reticle(lines, dots);
}

// The hit marker: four short diagonal strokes around an open centre.
SpritePixels hitMarker() {
    std::vector<Segment> strokes;
    for (auto [dx, dy] : {std::pair{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}})
        strokes.push_back({dx * 0.35f, dy * 0.35f, dx * 0.85f, dy * 0.85f, 0.06f});
    return reticle(strokes, {}, 128);
}

SpritePixels reticleChevron() {
    std::vector<Segment> lines;
    cross(lines, 0.12f, 0.92f, kFine);
    // An open chevron whose tip is the point of aim, below it and out of its way.
    lines.push_back({0.0f, -0.004f, -0.035f, -0.05f, kFine * 1.3f});
    lines.push_back({0.0f, -0.004f, 0.035f, -0.05f, kFine * 1.3f});
    return reticle(lines, {});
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

// The vignette's coverage at p, from (-1, -1) to (1, 1) over the image: clear within 0.45 of the
// way from the centre to a corner, thickening from there to the corners.
float vignetteAlpha(engine::Vec2 p) {
    const float d = std::sqrt(p.x * p.x + p.y * p.y) / std::sqrt(2.0f);
    const float a = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
    return a * a;
}

// White, clear in the middle and thickening toward the edges and corners: a tint that leaves the
// centre of the view free (the blood overlay of levels where the enemies shoot back).
SpritePixels vignette() {
    SpritePixels s{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Vec2 p{(static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half};
            s.rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] =
                static_cast<std::uint8_t>(std::lround(vignetteAlpha(p) * 255.0f));
        }
    return s;
}

} // namespace

namespace {

struct Builtin {
    std::string_view name;
    SpritePixels (*make)();
};

const Builtin kBuiltins[] = {
    {"builtin:ring", [] { return ring(0.78f, 0.98f); }},
    {"builtin:circle", [] { return ring(-1.0f, 0.98f); }},
    {"builtin:focus-ring", [] { return ring(0.9f, 0.99f); }}, // round a selected round control
    {"builtin:scope", scope},
    {"builtin:scope-rim", scopeRim},
    {"builtin:reticle-ring", reticleRing},
    {"builtin:reticle-duplex", reticleDuplex},
    {"builtin:reticle-mildot", reticleMilDot},
    {"builtin:reticle-chevron", reticleChevron},
    {"builtin:hitmarker", hitMarker},
    {"builtin:tile", [] { return tile(false); }},
    {"builtin:tile-selected", [] { return tile(true); }},
    {"builtin:lock", padlock},
    {"builtin:vignette", vignette},
};

} // namespace

void addVignette(std::vector<UiVertex>& out, const engine::Rect& rect, engine::Vec4 tint) {
    constexpr int kCells = 24;
    const auto corner = [&](int i, int j) {
        const engine::Vec2 p{static_cast<float>(i) / kCells * 2.0f - 1.0f, static_cast<float>(j) / kCells * 2.0f - 1.0f};
        const engine::Vec2 at = rect.min + (p + 1.0f) * 0.5f * rect.size();
        return UiVertex{at, {0, 0}, packColor({tint.r, tint.g, tint.b, tint.a * vignetteAlpha(p)})};
    };
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            const UiVertex a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
            // Clear at all four corners means clear throughout: the clear middle is a convex disc.
            if (((a.color | b.color | c.color | d.color) >> 24) == 0) continue;
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

bool isBuiltinSprite(std::string_view name) {
    for (const Builtin& b : kBuiltins)
        if (b.name == name) return true;
    return false;
}

SpritePixels builtinSprite(std::string_view name) {
    for (const Builtin& b : kBuiltins)
        if (b.name == name) return b.make();
    return {};
}

} // namespace app::ui
