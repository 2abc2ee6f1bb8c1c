#include "engine/render/ViewVolume.h"

#include "engine/render/PrimitiveMesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::Vec3;

// A 60 degree view from the origin down -z out to 100 m, and a sun's box 20 m across round it.
TEST(ViewVolumeTest, KeepsWhatShowsAndDropsWhatLiesWhollyOutside) {
    const engine::Mat4 view = glm::lookAt(Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0));
    const engine::ViewVolume eye(glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f) * view);
    const engine::ViewVolume sun(glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, -50.0f, 50.0f) * view);
    struct Case {
        Bounds box;
        bool byEye, bySun;
    };
    const Case cases[] = {
        {{{0, 0, -10}, {1, 1, 1}}, true, true},               // straight ahead
        {{{0, 0, 10}, {1, 1, 1}}, false, true},               // behind the eye, inside the sun's box
        {{{0, 0, -99}, {0.5f, 0.5f, 5}}, true, false},        // across the far plane
        {{{0, 0, -120}, {1, 1, 1}}, false, false},            // beyond it
        {{{40, 0, -10}, {1, 1, 1}}, false, false},            // off to the side
        {{{40, 0, -10}, {35, 1, 1}}, true, true},             // a long wall reaching into view
        {{{0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}}, false, true}, // inside the near plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eye.sees(c.box), c.byEye) << c.box.center.x << "," << c.box.center.z;
        EXPECT_EQ(sun.sees(c.box), c.bySun) << c.box.center.x << "," << c.box.center.z;
    }
}

TEST(ViewVolumeTest, WorldBoundsFollowScaleRotationAndPlace) {
    const Bounds local = engine::meshBounds(engine::buildPrimitiveMesh(engine::PrimitiveType::Cube));
    EXPECT_NEAR(local.extents.x, 0.5f, 1e-6f);
    EXPECT_NEAR(local.center.y, 0.0f, 1e-6f);
    engine::Mat4 model = glm::translate(engine::Mat4(1.0f), Vec3(5, 1, -3));
    model = glm::rotate(model, glm::radians(90.0f), Vec3(0, 1, 0));
    model = glm::scale(model, Vec3(4, 2, 1));
    const Bounds world = engine::worldBounds(local, model);
    EXPECT_NEAR(world.center.x, 5.0f, 1e-5f);
    EXPECT_NEAR(world.center.z, -3.0f, 1e-5f);
    // A quarter turn puts the 4 m side along z.
    EXPECT_NEAR(world.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(world.extents.y, 1.0f, 1e-5f);
    EXPECT_NEAR(world.extents.z, 2.0f, 1e-5f);
    EXPECT_EQ(engine::meshBounds(engine::Mesh{}).extents, Vec3(0));
}

} // namespace
