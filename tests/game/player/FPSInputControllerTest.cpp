#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/PlayerOptions.h"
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

namespace {

// The player's look options on top of the saved sensitivity: each input, zoomed or not, and what
// the motor receives (the look direction before its own multipliers).
TEST_F(FPSInputControllerTest, LookOptionsScaleAndTurnTheAxesTheyAreFor) {
    struct Case {
        const char* name;
        float hip, scope;
        bool invert, zoomed;
        float yaw, pitch; // after a Mouse X of 2 and a Mouse Y of 1 at sensitivity 5
    };
    for (Case c : {Case{"defaults play as before", 1, 1, false, false, 2, 1},
                   {"invert Y turns the vertical axis over", 1, 1, true, false, 2, -1},
                   {"hip sensitivity unzoomed", 2, 0.5f, false, false, 4, 2},
                   {"scope sensitivity only through the scope", 2, 0.5f, false, true, 1, 0.5f}}) {
        SCOPED_TRACE(c.name);
        engine_ = std::make_unique<Engine>();
        rifles.clear();
        PlayerPrefsManager::SetSensitivity(5.0f);
        game::PlayerOptions::set(game::options::HipSensitivity, c.hip);
        game::PlayerOptions::set(game::options::ScopeSensitivity, c.scope);
        game::PlayerOptions::set(game::options::InvertY, c.invert ? 1.0f : 0.0f);
        buildPlayer();
        tick();
        held()->sensitivity = 1.0f;
        held()->zoomed = c.zoomed;
        Input::addAxisDelta("Mouse X", 2.0f);
        Input::addAxisDelta("Mouse Y", 1.0f);
        // The input controller's frame alone: the rifle would take its zoom back from the slider.
        engine().input().beginFrame();
        input->Update();
        EXPECT_FLOAT_EQ(motor->lookInput().x, c.yaw);
        EXPECT_FLOAT_EQ(motor->lookInput().y, c.pitch);
    }
}

} // namespace
