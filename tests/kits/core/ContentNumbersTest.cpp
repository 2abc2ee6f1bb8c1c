/*
 * Runs tables of awkward numbers through the helpers that turn content values into usable ones,
 * with NaN, infinities and values out of range among them.
 */
#include "kits/core/ContentNumbers.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ContentNumbersTest, FloatsBecomeIntsByTruncationSaturatingAtTheRange) {
    struct Case {
        float in;
        int out;
    };
    // Converting a float outside int's range is undefined in C++, so the limits must be tested
    // before the cast. The last case, 2147483520, is the largest float below 2^31 and must pass
    // unchanged.
    for (Case c : {Case{3.9f, 3},
                   {-3.9f, -3},
                   {2.5e9f, INT_MAX},
                   {-2.5e9f, INT_MIN},
                   {kInf, INT_MAX},
                   {-kInf, INT_MIN},
                   {kNaN, 0},
                   {2147483520.0f, 2147483520}})
        EXPECT_EQ(kits::truncateToInt("zone", "damage", c.in), c.out) << c.in;
}

TEST(ContentNumbersTest, SecondsAreFiniteAndWithinTheirRange) {
    struct Case {
        float in;
        float out;
    };
    // Finite values are clamped to 0 through 3600, while NaN and infinity give the fallback of 2.
    for (Case c : {Case{1.5f, 1.5f}, {-1.0f, 0.0f}, {1e9f, 3600.0f}, {kNaN, 2.0f}, {kInf, 2.0f}})
        EXPECT_EQ(kits::keepSeconds("gun", "rate", c.in, 2.0f, 3600.0f), c.out) << c.in;
    EXPECT_EQ(kits::keepInt("gun", "shots", -4, 0, 10), 0);
    EXPECT_EQ(kits::keepFinite("gun", "damage", -kInf, 7.0f), 7.0f);
}

} // namespace
