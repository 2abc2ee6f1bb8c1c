#include "game/modes/TyreRotate.h"
#include "game/modes/TyreRotation.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class WheelsTest : public testsupport::EngineTest {
protected:
    static float turnedX(GameObject& g) { return g.transform().localEulerAngles().x; }
};

// The turn is per frame (speed × vector degrees), whatever the frame time.
TEST_F(WheelsTest, AWheelTurnsBySpeedEveryFrame) {
    auto* wheel = GameObject::create("Wheel")->addComponent<game::TyreRotation>();
    wheel->speed = 3;
    tick(5, 1.0 / 30.0);
    EXPECT_NEAR(turnedX(wheel->gameObject()), 15.0f, 1e-3f);
    tick(5, 1.0 / 10.0);
    EXPECT_NEAR(turnedX(wheel->gameObject()), 30.0f, 1e-3f);
    wheel->speed = 0;
    tick(3);
    EXPECT_NEAR(turnedX(wheel->gameObject()), 30.0f, 1e-3f);
}

// Four wheels spin together while `move` is set; a missing wheel is skipped, a fifth never turns.
TEST_F(WheelsTest, TheWheelSetSpinsWhileMoving) {
    auto* car = GameObject::create("Car")->addComponent<game::TyreRotate>();
    car->speed = 2;
    std::vector<GameObject*> wheels;
    for (int i = 0; i < 5; ++i) wheels.push_back(GameObject::create("Wheel " + std::to_string(i)));
    car->tyres = {wheels[0], wheels[1], nullptr, wheels[3], wheels[4]};
    tick(2);
    for (GameObject* w : wheels) EXPECT_EQ(turnedX(*w), 0.0f) << "still until told to move";
    car->Move(true);
    tick(2);
    for (int i : {0, 1, 3}) EXPECT_NEAR(turnedX(*wheels[i]), 4.0f, 1e-3f) << i;
    EXPECT_EQ(turnedX(*wheels[4]), 0.0f) << "only the first four are wheels";
    car->Move(false);
    tick(2);
    EXPECT_NEAR(turnedX(*wheels[0]), 4.0f, 1e-3f);
}

} // namespace
