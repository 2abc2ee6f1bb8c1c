#include "engine/content/ContentLoader.h"
#include "game/modes/LookAt.h"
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

// The shipped driven car as a level places it: its wheels spin along the path, and the path's end
// stops them and hands the car its look target.
TEST_F(WheelsTest, TheDrivenCarStopsItsWheelsAtThePathsEnd) {
    LoadResult loaded = ContentLoader::loadText(R"({"objects": [
        {"id": "kerb", "name": "Kerb"},
        {"id": "road", "name": "Road", "components": [{"type": "WaypointPath", "fields": {"points": [[0, 0, 4], [0, 0, 0]]}}]},
        {"id": "car", "template": "Vehicles/Driven Car", "name": "Car", "transform": {"position": [0, 0, 4]}, "overrides": {
            "mover": {"pathContainer": {"ref": "road"}, "speed": 8, "pathEnd": [
                {"target": {"ref": "car", "component": "TyreRotate"}, "operation": "Move", "arg": {"bool": false}},
                {"target": {"ref": "car", "component": "LookAt"}, "operation": "SetLookObject",
                 "arg": {"object": {"ref": "kerb"}}}]}}}]})",
                                                "car.json", world());
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().format();
    GameObject& car = *loaded.roots.at(2);
    auto* wheels = car.getComponent<game::TyreRotate>();
    ASSERT_TRUE(wheels);
    ASSERT_EQ(wheels->tyres.size(), game::TyreRotate::kWheels);
    tick(3);
    EXPECT_TRUE(wheels->move);
    EXPECT_EQ(car.getComponent<game::LookAt>()->lookObject(), nullptr);
    for (const Ref<GameObject>& w : wheels->tyres) EXPECT_NE(turnedX(*w), 0.0f) << "spinning on the way";

    tick(30); // half a second covers the 4 m at 8 m/s
    EXPECT_FALSE(wheels->move);
    EXPECT_EQ(car.getComponent<game::LookAt>()->lookObject(), loaded.roots.at(0));
    const float stopped = turnedX(*wheels->tyres[0]);
    tick(3);
    EXPECT_EQ(turnedX(*wheels->tyres[0]), stopped);
}

} // namespace
