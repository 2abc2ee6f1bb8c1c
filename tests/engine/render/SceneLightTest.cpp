#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

// A level copied into a gameplay scene brings its own sun and air: the one made last is used, and
// the scene's own comes back when the level's is switched off.
TEST(SceneLightTest, TheSunAndAirMadeLastWin) {
    Engine engine;
    auto* sceneSun = GameObject::create("Sun")->addComponent<Light>();
    auto* sceneAir = GameObject::create("Air")->addComponent<RenderSettings>();
    EXPECT_EQ(Light::main(), sceneSun);
    EXPECT_EQ(RenderSettings::current(), sceneAir);

    GameObject* level = GameObject::create("Level");
    auto* levelSun = GameObject::create("Moon", &level->transform())->addComponent<Light>();
    auto* levelAir = GameObject::create("Night", &level->transform())->addComponent<RenderSettings>();
    EXPECT_EQ(Light::main(), levelSun);
    EXPECT_EQ(RenderSettings::current(), levelAir);

    levelSun->setEnabled(false);
    level->setActive(false);
    EXPECT_EQ(Light::main(), sceneSun);
    EXPECT_EQ(RenderSettings::current(), sceneAir);
}
