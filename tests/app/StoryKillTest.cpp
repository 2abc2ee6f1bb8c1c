#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/content/Instantiate.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/bullet/Bullet.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Story one level 1 from the shipped content: one enemy and one civilian in the street.
class StoryKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("longshot-kill-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        app::Options o;
        o.profile = (dir / "profile.db").string();
        o.scene = "StoryOne_Levels";
        o.level = 1;
        game = app::createGame(o, nullptr);
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->start(app::startSceneIndex(*game, o)));
        tick(2);
        game::GameStateManager::instance->OkButton();
        tick(2);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) game->tick(1.0 / 30.0);
    }
    // A plain bullet from the rooftop, aimed at a body part of the named character.
    void shootAt(const char* name, const char* part = "Hips/Spine", engine::Vec3 offset = engine::Vec3(0, 0.25f, 0)) {
        GameObject* target = game->world().find(name);
        ASSERT_TRUE(target) << name;
        const engine::Vec3 chest = target->transform().find(part)->position() + offset;
        const engine::Vec3 origin(0, 9, -58);
        GameObject* bullet = engine::instantiate(engine::TemplateRef{"Player/Bullet"}, origin, engine::identityQuat());
        ASSERT_TRUE(bullet);
        bullet->getComponent<kits::Bullet>()->launch(origin, glm::normalize(chest - origin));
    }
    bool shows(const char* screen) {
        GameObject* g = game->world().find(screen);
        return g && g->activeInHierarchy();
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(StoryKillTest, ABulletAtTheLastEnemyWinsTheMissionFourSecondsLater) {
    ASSERT_EQ(game::EnemyManager::instance->currentEnemies.size(), 1u);
    game::PlayerPrefsManager::SetLevelsOfStory_One(1);
    shootAt("Gunman");
    tick(30); // the bullet flies 120 m in 0.4 s; death on the next frame
    EXPECT_EQ(game::PlayerPrefsManager::GetEnemyKilled(), 1);
    EXPECT_TRUE(game::EnemyManager::instance->currentEnemies.empty());
    EXPECT_FALSE(shows("LevelCompletedScreen"));
    tick(4 * 30);
    EXPECT_TRUE(shows("LevelCompletedScreen"));
    EXPECT_EQ(game::PlayerPrefsManager::GetLevelsOfStory_One(), 2);
}

TEST_F(StoryKillTest, ABulletAtTheCivilianFailsTheMission) {
    ASSERT_EQ(game::EnemyManager::instance->currentCivilians.size(), 1u);
    shootAt("Passer-by", "Hips/Spine/Head", engine::Vec3(0, 0.12f, 0));
    tick(20);
    EXPECT_TRUE(game::EnemyManager::instance->currentCivilians.empty());
    EXPECT_EQ(game::PlayerPrefsManager::GetEnemyKilled(), 0);
    tick(3 * 30 + 5);
    EXPECT_TRUE(shows("LevelFailScreen"));
    EXPECT_FALSE(shows("LevelCompletedScreen"));
}

} // namespace

namespace {

// Enemy shots reach the player's health as the "TakeDamage" message; each accepted hit is followed
// by three seconds of protection, and the mission fails two seconds after health runs out.
TEST_F(StoryKillTest, EnemyShotsWearThePlayerDownAndFailTheMission) {
    GameObject* player = game::GameStateManager::instance->currentPlayer.get();
    ASSERT_TRUE(player && player->activeInHierarchy());
    for (int shot = 0; shot < 3; ++shot) {
        player->sendMessage("TakeDamage", 40.0f);
        player->sendMessage("TakeDamage", 40.0f); // inside the protection: no effect
        tick(static_cast<int>(3.5 * 30));
    }
    EXPECT_FALSE(player->activeSelf()); // the health component's object is switched off at death
    EXPECT_TRUE(shows("LevelFailScreen"));
    EXPECT_FALSE(shows("LevelCompletedScreen"));
}

} // namespace
