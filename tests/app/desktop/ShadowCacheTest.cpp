/*
 * Checks the decisions behind reusing a shadow map, without any GL: which casters have stood still
 * long enough, whether a sun box fitted earlier still serves the present view, and which texels a
 * caster's bounds cover. The still count advances by frames, so its test closes each one with
 * endFrame.
 */
#include "app/desktop/gl/ShadowMap.h"
#include "app/desktop/gl/StillCasters.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace app::gl;

namespace {

TEST(StillCastersTest, StillOnlyAfterStandingInOnePlace) {
    StillCasters casters;
    // Only the addresses matter: they stand for two renderers and two meshes.
    const int a = 0, b = 0, shape = 0, other = 0;
    const engine::Mat4 here(1.0f), there = glm::translate(engine::Mat4(1.0f), engine::Vec3(0.01f, 0, 0));
    // Plays n frames and returns the answer of the last. The second renderer is asked about in
    // each frame too, so the two counts must not disturb each other.
    auto frames = [&](int n, const engine::Mat4& at, const void* s) {
        bool still = false;
        for (int i = 0; i < n; ++i) {
            still = casters.still(&a, at, s);
            EXPECT_EQ(casters.still(&a, at, s), still); // asked again in the same frame: the same answer
            casters.still(&b, here, &shape);
            casters.endFrame();
        }
        return still;
    };
    EXPECT_FALSE(frames(StillCasters::kStillFrames - 1, here, &shape));
    EXPECT_TRUE(frames(1, here, &shape));
    EXPECT_FALSE(frames(1, there, &shape)); // a centimetre is a move
    EXPECT_TRUE(frames(StillCasters::kStillFrames, there, &shape));
    EXPECT_FALSE(frames(1, there, &other)); // another mesh in the same place
    // A renderer not seen for a frame is forgotten and counts from the start again.
    for (int i = 0; i < StillCasters::kStillFrames; ++i) {
        casters.still(&b, here, &shape);
        casters.endFrame();
    }
    EXPECT_TRUE(casters.still(&b, here, &shape));
    casters.endFrame();
    // The first endFrame closed a frame in which b was asked about; this one closes a frame in
    // which it was not, and that is enough to forget it.
    casters.endFrame();
    EXPECT_FALSE(casters.still(&b, here, &shape));
}

TEST(SunBoxTest, AFittedBoxServesUntilTheViewLeavesItOrShrinksUnderHalf) {
    SunBox need;
    need.direction = glm::normalize(engine::Vec3(0.3f, -0.8f, 0.5f));
    need.centre = {10.0f, -4.0f};
    need.side = 200.0f;
    need.nearZ = -300.0f;
    need.farZ = 120.0f;
    const SunBox box = roomySunBox(need, 2048);
    EXPECT_GE(box.side, need.side * 1.2f);
    EXPECT_EQ(std::fmod(box.side, 8.0f), 0.0f);
    const float texel = box.side / 2048.0f;
    // The remainder is the signed distance to the nearest multiple, so a centre a hair under a
    // whole texel also gives nearly 0, where fmod would give nearly a full texel.
    EXPECT_NEAR(std::remainder(box.centre.x, texel), 0.0f, 1e-3f); // whole texels
    EXPECT_TRUE(sunBoxServes(box, need));

    struct Case {
        const char* what;
        engine::Vec2 shift;
        float side, nearZ, farZ;
        engine::Vec3 direction;
        bool serves;
    };
    // Each case changes one thing about the need. The box is at least 240 wide, so a side of 70 is
    // under half of it and would waste texels.
    const Case cases[] = {
        {"turned a little", {10, 5}, 200, -300, 120, need.direction, true},
        {"turned away", {40, 0}, 200, -300, 120, need.direction, false},
        {"reaching further", {0, 0}, 200, -300, 150, need.direction, false},
        {"a caster higher up", {0, 0}, 200, -330, 120, need.direction, false},
        {"zoomed to a third", {0, 0}, 70, -300, 120, need.direction, false},
        {"zoomed a little", {0, 0}, 150, -300, 120, need.direction, true},
        {"the sun moved", {0, 0}, 200, -300, 120, glm::normalize(engine::Vec3(0.32f, -0.8f, 0.5f)), false},
    };
    for (const Case& c : cases) {
        SunBox moved = need;
        moved.centre += c.shift;
        moved.side = c.side;
        moved.nearZ = c.nearZ;
        moved.farZ = c.farZ;
        moved.direction = c.direction;
        EXPECT_EQ(sunBoxServes(box, moved), c.serves) << c.what;
    }
    EXPECT_FALSE(sunBoxServes(SunBox{}, need)); // nothing fitted yet
}

TEST(SunBoxTest, MovingCastersCoverOnlyTheirTexelsAndJoinLastFrames) {
    // A map 100 texels across over 100 m looking straight down: a texel a metre.
    SunBox box;
    box.direction = engine::Vec3(0, -1, 0);
    box.side = 100.0f;
    box.nearZ = -50.0f;
    box.farZ = 50.0f;
    const engine::Mat4 m = box.matrix();
    // Seen from straight above, only the 2 m by 2 m footprint counts; the height of 2 adds
    // nothing.
    const TexelRect r = texelsCovered(m, {-1, 0, -1}, {1, 2, 1}, 100);
    EXPECT_EQ(r.x1 - r.x0, 2 + 2 + 3); // two metres and the margins
    EXPECT_EQ(r.y1 - r.y0, 7);
    EXPECT_NEAR((r.x0 + r.x1) * 0.5f, 50.5f, 1.0f);
    // The map ends 50 m from its centre and this caster reaches 80. Which side it falls on depends
    // on the way the axes point, so either edge will do.
    const TexelRect edge = texelsCovered(m, {45, 0, 45}, {80, 1, 80}, 100);
    EXPECT_TRUE(edge.x1 == 100 || edge.x0 == 0); // clamped to the map
    const TexelRect both = r.joined({0, 0, 3, 3});
    EXPECT_EQ(both.x0, 0);
    EXPECT_EQ(both.x1, r.x1);
    // An empty rect adds nothing to a join, so the result keeps r's own edge.
    EXPECT_EQ(TexelRect{}.joined(r).x0, r.x0);
    EXPECT_TRUE(TexelRect{}.empty());
}

} // namespace
