/*
 * Checks that the triangles drawn for the vignette look like the vignette's own texture stretched
 * over the view. The test builds the triangles once for a 1280 by 720 view, then samples a grid of
 * points. At each point it compares the alpha that alphaAt interpolates with the nearest texel's
 * alpha times the tint's.
 */
#include "app/desktop/ui/BuiltinSprites.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using app::ui::UiVertex;
using engine::Vec2;

// The alpha the triangles give at p (interpolated across the one that holds it), or none.
std::optional<float> alphaAt(const std::vector<UiVertex>& tris, Vec2 p) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        // u, v and w are the weights of corners a, b and c at p and sum to 1; a negative one puts
        // p outside the triangle.
        const Vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        const float u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
        const float v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
        const float w = 1.0f - u - v;
        // The small tolerance keeps a point on a shared edge from being lost to rounding by both
        // triangles.
        if (u < -1e-4f || v < -1e-4f || w < -1e-4f) continue;
        const auto alpha = [&](std::size_t k) { return static_cast<float>(tris[k].color >> 24) / 255.0f; };
        return u * alpha(i) + v * alpha(i + 1) + w * alpha(i + 2);
    }
    return std::nullopt;
}

// Drawn as cells, the vignette shows what its texture shows, tinted, and leaves its clear middle
// undrawn.
TEST(BuiltinSpritesTest, VignetteCellsMatchTheVignetteTexture) {
    const app::ui::SpritePixels texture = app::ui::builtinSprite(app::ui::kVignetteSprite);
    ASSERT_EQ(texture.width, texture.height);
    const engine::Rect view{{0, 0}, {1280, 720}};
    const engine::Vec4 tint{0.6f, 0.0f, 0.0f, 0.5f};
    std::vector<UiVertex> tris;
    app::ui::addVignette(tris, view, tint);
    ASSERT_FALSE(tris.empty());

    float covered = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        // The absolute value makes the winding irrelevant; an overlap counts twice, so the sum
        // never understates the area drawn.
        covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_LT(covered, 0.75f * 1280 * 720);
    // The mask drops the alpha byte, which varies from corner to corner.
    for (const UiVertex& v : tris) EXPECT_EQ(v.color & 0xffffffu, app::ui::packColor(tint) & 0xffffffu);

    for (int j = 0; j < 36; ++j)
        for (int i = 0; i < 64; ++i) {
            // The uneven offsets keep samples off the exact middle of the grid cells.
            const Vec2 uv{(static_cast<float>(i) + 0.37f) / 64, (static_cast<float>(j) + 0.61f) / 36};
            const int px = static_cast<int>(uv.x * static_cast<float>(texture.width));
            const int py = static_cast<int>(uv.y * static_cast<float>(texture.height));
            const float expected =
                tint.a * static_cast<float>(texture.rgba[static_cast<std::size_t>((py * texture.width + px) * 4 + 3)]) / 255.0f;
            const std::optional<float> drawn = alphaAt(tris, view.min + uv * view.size());
            SCOPED_TRACE(testing::Message() << "at " << uv.x << ", " << uv.y);
            // A point may stay undrawn only where its alpha is under half an 8-bit step, about
            // 0.002.
            if (drawn)
                EXPECT_NEAR(*drawn, expected, 0.03f);
            else
                EXPECT_LT(expected, 0.5f / 255.0f);
        }
}

} // namespace
