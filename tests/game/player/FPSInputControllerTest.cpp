#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "tests/game/player/PlayerFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

using FPSInputControllerTest = testsupport::PlayerTest;

// The horizontal axis is scaled by s = sensitivity / 5 twice, the vertical once.
TEST_F(FPSInputControllerTest, LookSpeedFollowsTheSavedSensitivity) {
    struct Case {
        float sensitivity;
        float yaw;
        float pitch;
    };
    for (Case c : {Case{5.0f, 2.0f, -1.0f}, {10.0f, 8.0f, -2.0f}}) {
        engine_ = std::make_unique<Engine>();
        rifles.clear();
        PlayerPrefsManager::SetSensitivity(c.sensitivity);
        buildPlayer();
        tick();
        Input::addAxisDelta("Mouse X", 2.0f);
        Input::addAxisDelta("Mouse Y", 1.0f);
        tick(2);
        EXPECT_FLOAT_EQ(motor->yaw(), c.yaw) << "sensitivity " << c.sensitivity;
        EXPECT_FLOAT_EQ(motor->pitch(), c.pitch) << "sensitivity " << c.sensitivity;
    }
}

TEST_F(FPSInputControllerTest, TheSettingsReachItAsASensitivityReceiver) {
    PlayerPrefsManager::SetSensitivity(5.0f);
    buildPlayer();
    auto* receiver = findObjectOfType<game::SensitivityReceiver>();
    ASSERT_EQ(receiver, static_cast<game::SensitivityReceiver*>(input));
    receiver->SetSensitivity(2.5f);
    EXPECT_FLOAT_EQ(input->lookSpeed(), 0.5f);
}

TEST_F(FPSInputControllerTest, ShiftBoostsAndHoldsTheBreath) {
    PlayerPrefsManager::SetSensitivity(5.0f);
    buildPlayer();
    Input::pressKey(KeyCode::LeftShift);
    tick();
    EXPECT_EQ(motor->breathHoldTarget(), 0.0f);
    EXPECT_GT(motor->boost(), 1.0f);
    Input::releaseKey(KeyCode::LeftShift);
    tick();
    EXPECT_EQ(motor->breathHoldTarget(), 1.0f);
}

} // namespace
