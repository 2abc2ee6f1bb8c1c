#include "app/desktop/gl/LampSet.h"

#include <gtest/gtest.h>
#include <vector>

using namespace app::gl;

namespace {

// A lamp reaches a box when its sphere of reach touches the box anywhere: past a face, an edge or
// a corner, or with the lamp inside.
TEST(LampSetTest, ReachesTheBoxesItsSphereTouches) {
    LampSet lamps;
    lamps.add({0, 0, 0}, 10.0f, {1, 1, 1});
    const engine::Vec3 half(1.0f);
    struct Case {
        engine::Vec3 center;
        bool reached;
    } cases[] = {
        {{0, 0, 0}, true},           // the lamp inside
        {{10.5f, 0, 0}, true},       // a face 9.5 m off
        {{11.5f, 0, 0}, false},      // a face 10.5 m off
        {{7.5f, 7.5f, 0}, true},     // an edge 6.5 * sqrt 2 = 9.2 m off
        {{8.5f, 8.5f, 0}, false},    // an edge 10.6 m off, though each axis is within reach
        {{6.5f, 6.5f, 6.5f}, true},  // a corner 9.5 m off
        {{7.0f, 7.0f, 7.0f}, false}, // a corner 10.4 m off
    };
    for (const Case& c : cases)
        EXPECT_EQ(lamps.reaching(engine::Bounds{c.center, half}) != 0, c.reached) << c.center.x << " " << c.center.y;
}

// What the shader reads back from a copy's code (see the lamp loop in kLitFragment).
std::vector<unsigned> decode(float code) {
    unsigned bits = static_cast<unsigned>(code + 0.5f);
    std::vector<unsigned> out;
    for (unsigned n = bits & 7u, i = 0; i < n; ++i) out.push_back((bits >>= 3) & 7u);
    return out;
}

TEST(LampSetTest, MasksCodesAndPacksTheLampsInOrder) {
    LampSet lamps;
    for (int i = 0; i < 10; ++i) lamps.add({static_cast<float>(i) * 100.0f, 0, 0}, 4.0f, {static_cast<float>(i), 0, 0});
    EXPECT_EQ(lamps.size(), LampSet::kMost); // the shader's arrays hold no more
    EXPECT_EQ(lamps.reaching(engine::Bounds{{300, 0, 0}, {1, 1, 1}}), 1u << 3);
    EXPECT_EQ(lamps.reaching(engine::Bounds{{250, 0, 0}, {60, 1, 1}}), (1u << 2) | (1u << 3));
    EXPECT_EQ(lamps.reaching(engine::Bounds{{150, 0, 0}, {1, 1, 1}}), 0u);

    EXPECT_EQ(decode(LampSet::code(0)), std::vector<unsigned>{});
    EXPECT_EQ(decode(LampSet::code((1u << 1) | (1u << 6))), (std::vector<unsigned>{1, 6}));
    EXPECT_EQ(decode(LampSet::code(1u << 7)), std::vector<unsigned>{7});
    // Reached by all eight: the nearest six, and the code still a whole number a float holds.
    const float all = LampSet::code(0xffu);
    EXPECT_EQ(decode(all), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    EXPECT_LT(all, 16777216.0f);

    LampSet::Packed packed;
    lamps.pack(packed);
    EXPECT_EQ(packed.positions[1], engine::Vec4(100, 0, 0, 0.25f)); // xyz, 1 / range
    EXPECT_EQ(packed.colors[6], engine::Vec3(6, 0, 0));

    // A lamp of no reach still has a finite one, so the shader never divides by zero.
    LampSet tiny;
    tiny.add({0, 0, 0}, 0.0f, {1, 1, 1});
    tiny.pack(packed);
    EXPECT_FLOAT_EQ(packed.positions[0].w, 10.0f);
    tiny.clear();
    EXPECT_TRUE(tiny.empty());
}

} // namespace
