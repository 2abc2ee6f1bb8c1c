/*
 * Checks glyph lookup, text layout, UTF-8 decoding and the layout cache against a real font. The
 * suite loads one atlas, which its tests share through a static pointer. If the font is not
 * installed the pointer stays null and the tests are skipped. Layout is judged by line counts,
 * vertex counts and the box round the vertices, so no window is needed.
 */
#include "app/desktop/ui/FontAtlas.h"
#include "app/desktop/ui/TextCache.h"
#include "app/desktop/ui/TextLayout.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using app::ui::FontAtlas;
using engine::Rect;
using engine::TextAlignment;

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // release() hands the atlas over to the raw pointer, so TearDownTestSuite has to delete
        // it.
        if (std::filesystem::exists(app::ui::kDefaultFontPath)) font_ = FontAtlas::load(app::ui::kDefaultFontPath).release();
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, which is why the bodies use font_
        // without a null check.
        if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
    }

    static Rect bounds(const app::ui::TextMesh& m) {
        // The box starts inside out so that the first vertex sets both corners. An empty mesh
        // returns it unchanged, with min greater than max.
        Rect b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const auto& v : m.vertices) {
            b.min = glm::min(b.min, v.position);
            b.max = glm::max(b.max, v.position);
        }
        return b;
    }

    static FontAtlas* font_;
};

FontAtlas* TextTest::font_ = nullptr;

TEST_F(TextTest, AtlasHoldsTheGameCharacters) {
    EXPECT_GE(font_->width(), 512);
    EXPECT_TRUE(std::any_of(font_->pixels().begin(), font_->pixels().end(), [](std::uint8_t p) { return p > 200; }));
    for (std::uint32_t cp : {U'A', U'z', U'%', U'é', U'€', U'…'}) EXPECT_TRUE(font_->hasGlyph(cp)) << static_cast<int>(cp);
    EXPECT_FALSE(font_->hasGlyph(U'\u4e2d'));
    EXPECT_TRUE(font_->hasGlyph(0x25A1));
    // A character the atlas lacks, or a broken byte, is drawn as a box.
    for (std::uint32_t missing : {0x4E2Du, 0xFFFDu, 0x1F600u}) {
        // Equal u0 and v0 mean both glyphs start at the same place in the atlas. The advance must
        // be positive or the next character would land on top of the box.
        const auto q = font_->glyph(missing, 40, 0, 0), box = font_->glyph(0x25A1, 40, 0, 0);
        EXPECT_EQ(q.u0, box.u0);
        EXPECT_EQ(q.v0, box.v0);
        EXPECT_GT(q.advance, 0);
    }
    const auto w = font_->glyph('W', 40, 0, 0), i = font_->glyph('i', 40, 0, 0);
    EXPECT_GT(w.advance, i.advance);
    // Scaling the size scales the glyph.
    EXPECT_NEAR(font_->glyph('W', 80, 0, 0).advance, 2 * w.advance, 1e-3f);
    EXPECT_GT(w.y1, w.y0);
    EXPECT_GT(w.u1, w.u0);
}

TEST_F(TextTest, LayoutWrapsAndAligns) {
    app::ui::TextMesh m;
    const Rect wide{{0, 0}, {1000, 100}};
    app::ui::layoutText(*font_, "Longshot", wide, 40, TextAlignment::MiddleCenter, 0xffffffff, m);
    EXPECT_EQ(m.lines, 1);
    // Eight letters, each drawn as two triangles: 48 vertices.
    EXPECT_EQ(m.vertices.size(), 8u * 6u);
    const Rect b = bounds(m);
    EXPECT_NEAR((b.min.x + b.max.x) / 2, 500, 3);
    EXPECT_NEAR((b.min.y + b.max.y) / 2, 50, 8);

    app::ui::layoutText(*font_, "Longshot", wide, 40, TextAlignment::UpperRight, 0xffffffff, m);
    EXPECT_NEAR(bounds(m).max.x, 1000, 4);
    EXPECT_LE(bounds(m).max.y, 100);

    // Words move to the next line when they pass the rect's width; '\n' always breaks.
    app::ui::layoutText(*font_, "one two three four", {{0, 0}, {150, 100}}, 40, TextAlignment::UpperLeft, 0xffffffff, m);
    EXPECT_GE(m.lines, 3);
    // 3 + 3 + 4 + 5 letters give 90 vertices. The exact count also shows that layoutText starts
    // the mesh afresh, as m still held the previous layout.
    EXPECT_EQ(m.vertices.size(), 15u * 6u); // spaces draw nothing
    app::ui::layoutText(*font_, "a\nb", wide, 40, TextAlignment::UpperLeft, 0xffffffff, m);
    EXPECT_EQ(m.lines, 2);
}

TEST_F(TextTest, Utf8DecodingSurvivesBadBytes) {
    // In order: é in two bytes, € in three, 0xFF which can never occur in UTF-8, a plain z, and
    // the first two bytes of a three-byte sequence.
    const std::string text = "\xC3\xA9\xE2\x82\xAC\xFFz\xE2\x82";
    std::size_t i = 0;
    std::vector<std::uint32_t> cps;
    while (i < text.size()) cps.push_back(app::ui::nextCodepoint(text, i));
    // Only a minimum, because the cut-off tail may decode to one replacement character or to
    // several.
    ASSERT_GE(cps.size(), 4u);
    EXPECT_EQ(cps[0], U'é');
    EXPECT_EQ(cps[1], U'€');
    EXPECT_EQ(cps[2], 0xFFFDu);
    EXPECT_EQ(cps[3], U'z');
    EXPECT_EQ(cps.back(), 0xFFFDu); // cut-off sequence at the end
}

TEST_F(TextTest, CacheLaysOutOnlyWhatChanged) {
    app::ui::TextCache cache(*font_);
    const Rect r{{0, 0}, {400, 60}};
    cache.get(1, "45 %", r, 30, TextAlignment::MiddleCenter, ~0u);
    cache.get(1, "45 %", r, 30, TextAlignment::MiddleCenter, ~0u);
    EXPECT_EQ(cache.layouts(), 1u);
    cache.get(1, "60 %", r, 30, TextAlignment::MiddleCenter, ~0u);                   // text changed
    cache.get(1, "60 %", {{0, 0}, {500, 60}}, 30, TextAlignment::MiddleCenter, ~0u); // rect changed (window resized)
    cache.get(2, "60 %", r, 30, TextAlignment::MiddleCenter, ~0u);                   // another label
    // One layout for the first call, none for its repeat, then one for each of the three changes.
    EXPECT_EQ(cache.layouts(), 4u);
    // Ends the first frame. Both labels were drawn in it and stay; layouts() still being 4 at the
    // end shows label 1 was reused afterwards.
    cache.sweep();
    // Label 2 was not drawn in the next frame: its vertices are dropped.
    cache.get(1, "60 %", {{0, 0}, {500, 60}}, 30, TextAlignment::MiddleCenter, ~0u);
    cache.sweep();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.layouts(), 4u);
}

} // namespace
