#include "app/desktop/ui/SpriteCoverage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using app::ui::SpritePixels;
using app::ui::UiVertex;

// The sprite's alpha as a GPU samples it for a pixel of a rect `scale` window pixels per texel:
// box-filtered mip levels, bilinear within the two nearest, blended by the level of detail.
class Sampler {
public:
    explicit Sampler(const SpritePixels& s) {
        Level base{s.width, s.height, std::vector<float>(static_cast<std::size_t>(s.width * s.height))};
        for (std::size_t i = 0; i < base.alpha.size(); ++i) base.alpha[i] = static_cast<float>(s.rgba[i * 4 + 3]) / 255.0f;
        levels_.push_back(std::move(base));
        while (levels_.back().w > 1 || levels_.back().h > 1) {
            const Level& up = levels_.back();
            Level down{std::max(1, up.w / 2), std::max(1, up.h / 2), {}};
            down.alpha.resize(static_cast<std::size_t>(down.w * down.h));
            for (int y = 0; y < down.h; ++y)
                for (int x = 0; x < down.w; ++x)
                    down.alpha[static_cast<std::size_t>(y * down.w + x)] =
                        (up.at(2 * x, 2 * y) + up.at(2 * x + 1, 2 * y) + up.at(2 * x, 2 * y + 1) + up.at(2 * x + 1, 2 * y + 1)) /
                        4;
            levels_.push_back(std::move(down));
        }
    }

    float sample(float u, float v, float texelsPerPixel) const {
        const float lod = std::max(0.0f, std::log2(texelsPerPixel));
        const int l0 = std::min(static_cast<int>(lod), static_cast<int>(levels_.size()) - 1);
        const int l1 = std::min(l0 + 1, static_cast<int>(levels_.size()) - 1);
        const float t = lod - static_cast<float>(static_cast<int>(lod));
        return levels_[static_cast<std::size_t>(l0)].bilinear(u, v) * (1 - t) +
               levels_[static_cast<std::size_t>(l1)].bilinear(u, v) * t;
    }

private:
    struct Level {
        int w, h;
        std::vector<float> alpha;
        float at(int x, int y) const {
            return alpha[static_cast<std::size_t>(std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1))];
        }
        float bilinear(float u, float v) const {
            const float x = u * static_cast<float>(w) - 0.5f, y = v * static_cast<float>(h) - 0.5f;
            const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
            const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
            return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                   (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
        }
    };
    std::vector<Level> levels_;
};

// The quad of the cells that holds the pixel centre p, or null.
const UiVertex* cellAt(const std::vector<UiVertex>& quads, engine::Vec2 p) {
    for (std::size_t i = 0; i + 5 < quads.size(); i += 6) {
        const engine::Vec2 lo = quads[i].position, hi = quads[i + 2].position;
        if (p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y) return &quads[i];
    }
    return nullptr;
}

// A sprite with a thin cross and a dot, clear elsewhere.
SpritePixels crossAndDot(int size) {
    SpritePixels s{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), 255)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool cross = x == size / 2 || y == size / 3;
            const bool dot = std::hypot(x - size * 0.8f, y - size * 0.8f) < 2.0f;
            s.rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = cross || dot ? 255 : 0;
        }
    return s;
}

// Every pixel a sampled sprite gives any ink lies in a cell, each cell maps the texture as the
// whole rect does (so it draws the same), no pixel is in two cells, and most of the rect is left
// out: magnified, one to one, and minified as far as the mip levels reach.
TEST(SpriteCoverageTest, CellsHoldEveryInkedPixelAndLittleElse) {
    struct Case {
        const char* name;
        SpritePixels sprite;
        engine::Rect rect;
    };
    const Case cases[] = {
        {"magnified", crossAndDot(64), {{100.25f, 40.5f}, {420.25f, 360.5f}}},
        {"one to one", crossAndDot(256), {{3, 7}, {259, 263}}},
        {"minified 1.4x", crossAndDot(1024), {{280, 0}, {1000, 720}}},
        {"minified 6x", crossAndDot(1024), {{10.5f, 20.5f}, {180.5f, 190.5f}}},
        {"reticle", app::ui::builtinSprite("builtin:reticle-mildot"), {{280, 0}, {1000, 720}}},
        {"scope rim", app::ui::builtinSprite("builtin:scope-rim"), {{280, 0}, {1000, 720}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::ui::SpriteCoverage coverage(c.sprite);
        ASSERT_TRUE(coverage.sparse());
        std::vector<UiVertex> quads;
        coverage.addQuads(quads, c.rect, 0xffffffffu);
        ASSERT_EQ(quads.size() % 6, 0u);

        const engine::Vec2 size = c.rect.size();
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const engine::Vec2 uv = (quads[i].position - c.rect.min) / size;
            EXPECT_NEAR(quads[i].uv.x, uv.x, 1e-6f);
            EXPECT_NEAR(quads[i].uv.y, uv.y, 1e-6f);
        }

        const Sampler sampler(c.sprite);
        const float texelsPerPixel = static_cast<float>(c.sprite.width) / size.x;
        int drawn = 0, missed = 0, pixels = 0;
        for (int y = static_cast<int>(std::floor(c.rect.min.y)); y < static_cast<int>(std::ceil(c.rect.max.y)); ++y)
            for (int x = static_cast<int>(std::floor(c.rect.min.x)); x < static_cast<int>(std::ceil(c.rect.max.x)); ++x) {
                const engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (p.x < c.rect.min.x || p.x >= c.rect.max.x || p.y < c.rect.min.y || p.y >= c.rect.max.y) continue;
                ++pixels;
                const UiVertex* cell = cellAt(quads, p);
                drawn += cell != nullptr;
                const engine::Vec2 uv = (p - c.rect.min) / size;
                if (!cell && sampler.sample(uv.x, uv.y, texelsPerPixel) >= 0.5f / 255.0f) ++missed;
            }
        EXPECT_EQ(missed, 0);
        for (std::size_t i = 0; i < quads.size(); i += 6)
            for (std::size_t j = i + 6; j < quads.size(); j += 6) {
                const engine::Vec2 a0 = quads[i].position, a1 = quads[i + 2].position;
                const engine::Vec2 b0 = quads[j].position, b1 = quads[j + 2].position;
                EXPECT_FALSE(a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)
                    << "cells " << i / 6 << " and " << j / 6 << " overlap";
            }
        EXPECT_LT(drawn, pixels * 6 / 10) << drawn << " of " << pixels << " pixels drawn";
    }
}

// A sprite that is mostly ink is not worth cutting up; with no coverage the whole rect is drawn.
TEST(SpriteCoverageTest, SolidSpritesAndNoCoverageDrawTheWholeRect) {
    EXPECT_FALSE(app::ui::SpriteCoverage(app::ui::builtinSprite("builtin:circle")).sparse());
    EXPECT_FALSE(app::ui::SpriteCoverage(app::ui::builtinSprite("builtin:tile")).sparse());
    std::vector<UiVertex> quads;
    app::ui::SpriteCoverage().addQuads(quads, {{1, 2}, {301, 202}}, 0xffffffffu);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[0].position, engine::Vec2(1, 2));
    EXPECT_EQ(quads[2].position, engine::Vec2(301, 202));
}

} // namespace
