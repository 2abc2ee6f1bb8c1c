/*
 * Places each of the two camera rigs in an empty scene and compares its position with one worked
 * out by hand. The follow camera is given time to settle behind a turned anchor. The orbit camera
 * is driven through simulated input and then by a direct drag call.
 */
#include "engine/input/Input.h"
#include "kits/camera/OrbitCamera.h"
#include "kits/camera/SmoothFollow.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using CameraRigTest = testsupport::EngineTest;

TEST_F(CameraRigTest, SmoothFollowSettlesBehindAndAboveTheTargetLookingAtIt) {
    GameObject* anchor = GameObject::create("Anchor");
    anchor->transform().setPosition({10, 0, 10});
    anchor->transform().setEulerAngles({0, 90, 0}); // facing +X
    auto* follow = GameObject::create("FinalCamera")->addComponent<kits::SmoothFollow>();
    follow->setTarget(&anchor->transform());
    follow->distance = 4.0f;
    follow->height = 2.0f;
    follow->damping = 5.0f;
    tick(1);
    const Vec3 first = follow->transform().position();
    // The goal is 4 units behind an anchor that faces +X and 2 above it: (10 - 4, 0 + 2, 10) = (6,
    // 2, 10).
    EXPECT_GT(glm::distance(first, Vec3(6, 2, 10)), 0.1f) << "it eases rather than jumps";
    tick(120);
    EXPECT_NEAR(glm::distance(follow->transform().position(), Vec3(6, 2, 10)), 0.0f, 1e-2f);
    const Vec3 toTarget = glm::normalize(Vec3(10, 0, 10) - follow->transform().position());
    // Both vectors have unit length, so a dot product of 1 means the camera looks straight at the
    // anchor.
    EXPECT_NEAR(glm::dot(follow->transform().forward(), toTarget), 1.0f, 1e-4f);
}

TEST_F(CameraRigTest, OrbitKeepsItsDistanceAndTurnsWithTheDrag) {
    GameObject* guns = GameObject::create("GunsRoot");
    guns->transform().setPosition({0, 1, 0});
    auto* orbit = GameObject::create("GunCamera")->addComponent<kits::OrbitCamera>();
    orbit->targetToLook = guns;
    orbit->distance = 3.0f;
    orbit->xSpeed = 1.0f;
    tick(1);
    EXPECT_NEAR(glm::distance(orbit->transform().position(), Vec3(0, 1, 0)), 3.0f, 1e-4f);

    Input::pressButton("Fire1");
    Input::addAxisDelta("Mouse X", 90.0f);
    tick(1);
    EXPECT_NEAR(orbit->yaw(), 90.0f, 1e-3f);
    // A yaw of 90 makes the camera look along +X, so it sits 3 units to the -X side of the target,
    // at the target's height.
    EXPECT_NEAR(glm::distance(orbit->transform().position(), Vec3(-3, 1, 0)), 0.0f, 1e-3f);
    Input::releaseButton("Fire1");
    Input::addAxisDelta("Mouse X", 90.0f); // no touch: no turn
    tick(1);
    EXPECT_NEAR(orbit->yaw(), 90.0f, 1e-3f);
    // A negative y raises the pitch, which is why the upper limit is the one reached. The direct
    // call needs no button held.
    orbit->drag({0, -1000}); // pitch stops at its limit
    EXPECT_FLOAT_EQ(orbit->pitch(), orbit->yMaxLimit);
}

} // namespace
