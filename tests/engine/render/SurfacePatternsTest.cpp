#include "engine/render/SurfacePatterns.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kSize = 64;

// Mean difference of albedo between column (or row) a and b.
double meanStep(const SurfaceImage& img, int a, int b, bool columns) {
    double sum = 0;
    for (int i = 0; i < img.size; ++i) {
        const int p = columns ? i * img.size + a : a * img.size + i;
        const int q = columns ? i * img.size + b : b * img.size + i;
        for (int c = 0; c < 3; ++c)
            sum += std::abs(int(img.albedo[std::size_t(p) * 4 + std::size_t(c)]) -
                            int(img.albedo[std::size_t(q) * 4 + std::size_t(c)]));
    }
    return sum / (img.size * 3);
}

// Every kind tiles without a visible seam: across the wrap (last column to first) the image
// changes no more than it does between neighbouring texels inside it.
TEST(SurfacePatternsTest, EveryKindRepeatsWithoutASeam) {
    for (int k = 1; k < kSurfaceCount; ++k) {
        const SurfaceImage img = generateSurface(static_cast<Surface>(k), kSize);
        for (bool columns : {true, false}) {
            double inside = 0;
            for (int i = 0; i + 1 < kSize; ++i) inside += meanStep(img, i, i + 1, columns);
            inside /= kSize - 1;
            EXPECT_LE(meanStep(img, kSize - 1, 0, columns), inside * 4 + 2) << "kind " << k << (columns ? " across" : " up");
        }
    }
}

TEST(SurfacePatternsTest, TheSameOnEveryRunWithUnitNormals) {
    const SurfaceImage a = generateSurface(Surface::Brick, kSize), b = generateSurface(Surface::Brick, kSize);
    EXPECT_EQ(a.albedo, b.albedo);
    EXPECT_EQ(a.normal, b.normal);
    for (std::size_t i = 0; i < a.normal.size(); i += 4) {
        const double x = a.normal[i] / 127.5 - 1, y = a.normal[i + 1] / 127.5 - 1, z = a.normal[i + 2] / 127.5 - 1;
        ASSERT_NEAR(std::sqrt(x * x + y * y + z * z), 1.0, 0.03);
        ASSERT_GT(z, 0.0); // facing out of the surface
    }
}

// The shine mask marks the panes of a window, not its frame.
TEST(SurfacePatternsTest, GlassMasksThePanesAndPlainIsFlat) {
    const SurfaceImage glass = generateSurface(Surface::Glass, kSize);
    auto mask = [&](int x, int y) { return glass.albedo[std::size_t(y * kSize + x) * 4 + 3]; };
    EXPECT_LT(mask(0, kSize / 2), 40);          // the frame
    EXPECT_GT(mask(kSize / 4, kSize / 4), 200); // a pane
    const SurfaceImage plain = generateSurface(Surface::Plain, 8);
    for (std::size_t i = 0; i < plain.albedo.size(); i += 4) EXPECT_EQ(plain.albedo[i], 128);
}

} // namespace
