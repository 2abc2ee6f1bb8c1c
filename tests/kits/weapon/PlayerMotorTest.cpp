/*
 * Checks how the player motor turns look input, breath, recoil, boost and sway into angles and
 * values that change frame by frame. The fixture builds a body with a view camera below it and a
 * gun camera below that, then wires both into the motor. Tests set a target or an input, run
 * frames of 0.1 s and compare the result with the expected easing step.
 */
#include "kits/weapon/PlayerMotor.h"

#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;
using kits::PlayerMotor;

namespace {

class PlayerMotorTest : public testsupport::EngineTest {
protected:
    PlayerMotorTest() {
        GameObject* player = GameObject::create("Player");
        GameObject* view = GameObject::create("MainCamera", &player->transform());
        GameObject* gun = GameObject::create("GunCamera", &view->transform());
        gunCamera = gun->addComponent<Camera>();
        motor = player->addComponent<PlayerMotor>();
        motor->mainCamera = view;
        motor->gunCamera = gunCamera;
    }
    // The long frame gives round steps for values that move with time: a rate of one per second
    // changes them by 0.1 per frame.
    void frames(int n) { tick(n, 0.1); }

    PlayerMotor* motor;
    Camera* gunCamera;
};

// A level places its player turned toward the target and tilted down at it: the tilt becomes the
// view's pitch and the body stands upright.
TEST_F(PlayerMotorTest, APlayerPlacedTiltedLooksDownAndStandsUpright) {
    GameObject* player = GameObject::create("Tilted");
    player->transform().setLocalEulerAngles(Vec3(12, 30, 0));
    GameObject* view = GameObject::create("MainCamera", &player->transform());
    auto* tilted = player->addComponent<PlayerMotor>();
    tilted->mainCamera = view;
    // Both angles must be readable before a frame has run. The frame that follows moves the tilt
    // from the body to the view.
    EXPECT_NEAR(tilted->yaw(), 30.0f, 1e-3f);
    EXPECT_NEAR(tilted->pitch(), 12.0f, 1e-3f);
    frames(1);
    EXPECT_NEAR(player->transform().localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(view->transform().localEulerAngles().x, 12.0f, 1e-3f);
}

TEST_F(PlayerMotorTest, BreathEasesATenthAndRecoilDecaysATwentiethPerFrame) {
    frames(1);
    motor->setBreathHoldTarget(0.0f);
    motor->setRecoil(2.0f);
    for (int n = 1; n <= 5; ++n) {
        frames(1);
        // Breath covers a tenth of the remaining way each frame, so from 1 toward 0 it reads 0.9,
        // 0.81, 0.729. Recoil keeps 95 percent each frame: 2 becomes 1.9, then 1.805.
        EXPECT_NEAR(motor->breathHold(), std::pow(0.9f, n), 1e-5f) << "frame " << n;
        EXPECT_NEAR(motor->recoil(), 2.0f * std::pow(0.95f, n), 1e-5f) << "frame " << n;
    }
    motor->setBreathHoldTarget(1.0f);
    const float held = motor->breathHold();
    frames(1);
    // The same easing works upward: after five frames breath is about 0.590, and a tenth of the
    // missing 0.410 brings it to about 0.631.
    EXPECT_NEAR(motor->breathHold(), held + (1.0f - held) / 10.0f, 1e-5f);
}

TEST_F(PlayerMotorTest, BoostEasesBackToOneByTheFrameTime) {
    frames(1);
    motor->setBoost(1.7f);
    frames(1);
    EXPECT_NEAR(motor->boost(), 1.6f, 1e-5f);
    frames(6);
    // Six more steps of 0.1 take 1.6 down to 1.0. The next three frames must not carry it below
    // that.
    EXPECT_NEAR(motor->boost(), 1.0f, 1e-5f);
    frames(3);
    EXPECT_FLOAT_EQ(motor->boost(), 1.0f) << "it stops at 1";
}

TEST_F(PlayerMotorTest, SwayStaysWithinItsAmountsAndNoiseOffStillsIt) {
    motor->swayAmount = {1.5f, 1.0f};
    motor->swaySpeed = 5.0f;
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const Vec2 s = motor->swayOffset();
        EXPECT_LE(std::abs(s.x), 1.5f);
        EXPECT_LE(std::abs(s.y), 1.0f);
        // The bounds alone would also hold for a sway that is always zero, so the test needs to
        // see at least one offset that is not.
        moved = moved || s != Vec2(0.0f);
    }
    EXPECT_TRUE(moved);
    motor->setNoise(false);
    frames(5);
    EXPECT_EQ(motor->swayOffset(), Vec2(0.0f));
    // A rotation with w equal to 1 is the identity, so the view has no turn left from the sway.
    EXPECT_NEAR(motor->mainCamera->transform().localRotation().w, 1.0f, 1e-5f) << "no sway on the view";
}

TEST_F(PlayerMotorTest, LookTurnsBodyAndViewScaledByTheMultipliers) {
    motor->setNoise(false);
    motor->setSensitivity(2.0f, 0.5f);
    motor->setLook({10.0f, 4.0f});
    frames(1);
    EXPECT_NEAR(motor->yaw(), 20.0f, 1e-4f);
    // Yaw is 10 * 2 = 20. Pitch is -(4 * 0.5) = -2: upward look input lowers the pitch, as
    // positive pitch looks down.
    EXPECT_NEAR(motor->pitch(), -2.0f, 1e-4f);
    frames(1);
    EXPECT_NEAR(motor->yaw(), 20.0f, 1e-4f) << "look input counts for one frame";
    EXPECT_NEAR(motor->transform().eulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(PlayerMotorTest, GunVisibilityFollowsTheGunCamera) {
    motor->setGunVisible(false);
    EXPECT_FALSE(gunCamera->enabled());
    EXPECT_FALSE(motor->gunVisible());
    motor->setGunVisible(true);
    EXPECT_TRUE(gunCamera->enabled());
}

} // namespace
