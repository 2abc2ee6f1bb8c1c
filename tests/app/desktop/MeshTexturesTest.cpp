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

} // namespace
