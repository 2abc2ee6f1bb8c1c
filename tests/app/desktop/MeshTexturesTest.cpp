#include "app/desktop/gl/MeshTextures.h"

#include <gtest/gtest.h>

namespace {

// Rows are repeated or dropped whole, never blended: window rows stay crisp in the array's height.
TEST(MeshTexturesTest, StretchRowsKeepsWholeRows) {
    app::gl::Image image;
    image.width = 2;
    image.height = 3;
    for (std::uint8_t row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i) image.rgba.push_back(static_cast<std::uint8_t>(row * 10 + (i % 4)));
    auto rowsOf = [](const std::vector<std::uint8_t>& px) {
        std::vector<int> rows;
        for (std::size_t at = 0; at < px.size(); at += 8) rows.push_back(px[at] / 10);
        return rows;
    };
    EXPECT_EQ(rowsOf(app::gl::stretchRows(image, 6)), (std::vector<int>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(rowsOf(app::gl::stretchRows(image, 4)), (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(rowsOf(app::gl::stretchRows(image, 2)), (std::vector<int>{0, 1}));
    const auto same = app::gl::stretchRows(image, 3);
    EXPECT_EQ(same, image.rgba);
}

// Each level halves the last (odd sides round down, never below one) and averages its 2x2 blocks.
TEST(MeshTexturesTest, MipChainHalvesDownToOnePixel) {
    app::gl::Image image;
    image.width = 4;
    image.height = 2;
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 4; ++c) image.rgba.push_back(static_cast<std::uint8_t>(i < 4 ? (i % 2) * 200 : 100));
    const auto chain = app::gl::mipChain(image);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[1].width, 2);
    EXPECT_EQ(chain[1].height, 1);
    EXPECT_EQ(chain[2].width, 1);
    EXPECT_EQ(chain[2].height, 1);
    // Bottom row 0,200,0,200 and top row all 100: every 2x2 block averages 100.
    EXPECT_EQ(chain[1].rgba, std::vector<std::uint8_t>(8, 100));
    EXPECT_EQ(chain[2].rgba, std::vector<std::uint8_t>(4, 100));
    EXPECT_EQ(app::gl::mipChain({1, 1, {1, 2, 3, 4}}).size(), 1u);
}

} // namespace
