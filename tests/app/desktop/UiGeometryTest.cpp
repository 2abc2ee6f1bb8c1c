/*
 * Checks the arithmetic that turns UI rects into pixels and triangles. The layout test builds a
 * small canvas tree and measures it for three window sizes. The fill and frame tests generate
 * triangle lists and judge them by total area, vertex bounds and texture coordinates, so most
 * checks do not depend on how a shape is split up. Y grows upwards throughout.
 */
#include "app/desktop/ui/UiGeometry.h"

#include "app/desktop/ui/UiLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using app::ui::UiVertex;
using engine::Rect;
using engine::Vec2;

// Adds up half the absolute cross product of each triangle, so winding does not matter and
// overlapping triangles count twice. The list must hold whole triangles, since three entries are
// read at a time.
float area(const std::vector<UiVertex>& tris) {
    float a = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vec2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

class UiLayoutTest : public testsupport::EngineTest {};

TEST_F(UiLayoutTest, ReferenceLayoutScalesToTheWindow) {
    auto* canvasObj = engine::GameObject::create("Canvas");
    auto* canvas = canvasObj->addComponent<engine::Canvas>();
    auto* ring = engine::GameObject::create("Ring", &canvasObj->transform());
    auto* rt = ring->addComponent<engine::RectTransform>();
    // With centre anchors at 1920 × 1080 the ring's centre is (960, 540 - 110) = (960, 430), and
    // 150 to each side gives (810, 280) to (1110, 580).
    rt->anchoredPosition = {0, -110};
    rt->sizeDelta = {300, 300};
    auto* stretch = engine::GameObject::create("Panel", &canvasObj->transform());
    auto* srt = stretch->addComponent<engine::RectTransform>();
    srt->anchorMin = {0, 0};
    srt->anchorMax = {1, 1};
    srt->sizeDelta = {-40, -40};                                              // 20 units of margin all round
    auto* inner = engine::GameObject::create("Label", &stretch->transform()); // no rect: fills its parent

    struct Case {
        Vec2 window;
        Rect ring, panel;
    };
    // 1280 × 720 is 2/3 of the reference size. At 1000 × 1000 the blend of width and height
    // scales by sqrt(1000/1920 × 1000/1080), and the canvas is that much taller than wide.
    const float s = std::sqrt(1000.0f / 1920.0f * 1000.0f / 1080.0f);
    // In the square window s is about 0.694. The ring's bottom edge lies 110 + 150 = 260 units
    // below the centre and its top edge 150 - 110 = 40 above, hence 500 - 260 s and 500 + 40 s.
    const Case cases[] = {
        {{1920, 1080}, {{810, 280}, {1110, 580}}, {{20, 20}, {1900, 1060}}},
        {{1280, 720}, {{540, 186.6667f}, {740, 386.6667f}}, {{13.3333f, 13.3333f}, {1266.6667f, 706.6667f}}},
        {{1000, 1000},
         {{500 - 150 * s, 500 - 260 * s}, {500 + 150 * s, 500 + 40 * s}},
         {{20 * s, 20 * s}, {1000 - 20 * s, 1000 - 20 * s}}},
    };
    for (const Case& c : cases) {
        // The window size is passed in, so the same objects can be measured for each case without
        // rebuilding them.
        const app::ui::CanvasSpace space = app::ui::canvasSpace(*canvas, c.window);
        const Rect r = app::ui::pixelRect(*ring, space), p = app::ui::pixelRect(*stretch, space),
                   l = app::ui::pixelRect(*inner, space);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(r.min[k], c.ring.min[k], 0.01f) << c.window.x;
            EXPECT_NEAR(r.max[k], c.ring.max[k], 0.01f) << c.window.x;
            EXPECT_NEAR(p.min[k], c.panel.min[k], 0.01f) << c.window.x;
            EXPECT_NEAR(p.max[k], c.panel.max[k], 0.01f) << c.window.x;
            // Compared with the panel's computed rect, not the table, because the label must match
            // its parent whatever the scale.
            EXPECT_FLOAT_EQ(l.min[k], p.min[k]);
        }
    }
}

TEST(RadialFillTest, SweepsClockwiseFromTheTopWithinTheRect) {
    const Rect r{{100, 50}, {300, 150}}; // 200 × 100, centre (200, 100)
    struct Case {
        float amount;
        float area;
    };
    // The sweep is cut at the rect's edges, so a quarter turn covers a quarter of a symmetric rect.
    const Case cases[] = {{0.0f, 0.0f},      {0.25f, 5000.0f}, {0.5f, 10000.0f},
                          {0.75f, 15000.0f}, {1.0f, 20000.0f}, {1.5f, 20000.0f}};
    // An amount of 1.5 gives the same area as 1: the sweep stops after a full turn and does not
    // cover the rect twice.
    for (const Case& c : cases) {
        std::vector<UiVertex> tris;
        app::ui::addRadialFill(tris, r, c.amount, 0xffffffff);
        EXPECT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(area(tris), c.area, 1.0f) << c.amount;
        for (const UiVertex& v : tris) {
            EXPECT_TRUE(Rect({r.min - Vec2(1e-3f), r.max + Vec2(1e-3f)}).contains(v.position))
                << v.position.x << "," << v.position.y;
            // Texture coordinates follow the position in the whole rect, so x = 200 always reads u
            // = 0.5. A partial fill uncovers the image and does not squeeze it.
            EXPECT_NEAR(v.uv.x, (v.position.x - 100) / 200, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.position.y - 50) / 100, 1e-4f);
        }
    }
    // A quarter turn from the top lies in the top-right quarter.
    std::vector<UiVertex> quarter;
    app::ui::addRadialFill(quarter, r, 0.25f, 0xffffffff);
    // Area alone cannot tell a clockwise sweep from an anticlockwise one; the side of the centre
    // (200, 100) can.
    for (const UiVertex& v : quarter) {
        EXPECT_GE(v.position.x, 200 - 1e-3f);
        EXPECT_GE(v.position.y, 100 - 1e-3f);
    }
}

TEST(RadialFillTest, HorizontalFillAndAspect) {
    std::vector<UiVertex> tris;
    app::ui::addHorizontalFill(tris, {{0, 0}, {200, 10}}, 0.3f, 0);
    ASSERT_EQ(tris.size(), 6u);
    EXPECT_NEAR(area(tris), 600.0f, 1e-3f);
    // Vertex 2 has to lie on the fill's right edge for this check. Its u is 0.3, not 1, because
    // the image is cropped: 0.3 × 200 = 60 pixels wide, 600 in area.
    EXPECT_NEAR(tris[2].uv.x, 0.3f, 1e-6f);
    // At 2:1 a height of 100 allows a width of 200, centred in 400: x from 100 to 300.
    const Rect fitted = app::ui::fitAspect({{0, 0}, {400, 100}}, 2.0f);
    EXPECT_EQ(fitted.min, Vec2(100, 0));
    EXPECT_EQ(fitted.max, Vec2(300, 100));
    // Red sits in the lowest byte and alpha in the highest. Blue 0.5 × 255 = 127.5 rounds up to
    // 0x80.
    EXPECT_EQ(app::ui::packColor({1, 0, 0.5f, 1}), 0xff800000u | 0xffu);
}

// The focus frame rings the control just outside it: it covers the band round the rect once and
// nothing of the control itself.
TEST(FocusFrameTest, RingsTheRectFromOutside) {
    const Rect control{{100, 50}, {300, 110}};
    std::vector<UiVertex> frame;
    app::ui::addFrame(frame, control, 4, app::ui::packColor({1, 1, 1, 1}));
    // 14144 - 12000 = 2144. Corners drawn by two sides at once would add 4 × 16 to the sum.
    EXPECT_FLOAT_EQ(area(frame), 208.0f * 68.0f - 200.0f * 60.0f);
    for (std::size_t i = 0; i < frame.size(); i += 3) {
        Vec2 lo = frame[i].position, hi = lo;
        // The box round a triangle contains it, so a box that passes both checks proves the
        // triangle does too.
        for (std::size_t k = 1; k < 3; ++k) lo = glm::min(lo, frame[i + k].position), hi = glm::max(hi, frame[i + k].position);
        EXPECT_TRUE(lo.x >= 96 && lo.y >= 46 && hi.x <= 304 && hi.y <= 114) << "stays within the band";
        // Strict comparisons let the frame touch the control's edge without counting as overlap.
        EXPECT_FALSE(lo.x < control.max.x && hi.x > control.min.x && lo.y < control.max.y && hi.y > control.min.y)
            << "covers none of the control";
    }
}

} // namespace
