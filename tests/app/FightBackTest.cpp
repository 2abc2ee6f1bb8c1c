#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/player/PlayerHealth.h"
#include "kits/bullet/Bullet.h"
#include "kits/path/PathMover.h"
#include "kits/weapon/WeaponHolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vec3;

// A shipped level played from its start, on a fresh profile.
class ShippedLevelTest : public ::testing::Test {
protected:
    void play(const char* scene, int level) {
        dir = fs::temp_directory_path() / ("longshot-fight-" + std::to_string(::getpid()) + "-" + scene + std::to_string(level));
        fs::remove_all(dir);
        app::Options o;
        o.profile = (dir / "profile.db").string();
        o.scene = scene;
        o.level = level;
        game = app::createGame(o, nullptr);
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->start(app::startSceneIndex(*game, o)));
        tick(2);
        game::GameStateManager::instance->OkButton();
        tick(1);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) game->tick(1.0 / 30.0);
    }
    bool shows(const char* screen) {
        GameObject* g = game->world().find(screen);
        return g && g->activeInHierarchy();
    }
    static bool isDead(GameObject& character) {
        auto* dm = character.getComponent<game::DamageManager>();
        return !character.activeInHierarchy() || (dm && dm->isDead);
    }
    game::PlayerHealth* playerHealth() {
        GameObject* player = game::GameStateManager::instance->currentPlayer.get();
        return player ? player->getComponent<game::PlayerHealth>() : nullptr;
    }
    // A plain bullet from the player's spot at the chest of `target`, led by its speed.
    void shootAt(GameObject& target) {
        engine::Transform* spine = target.transform().find("Hips/Spine");
        ASSERT_TRUE(spine) << target.name();
        const Vec3 before = spine->position();
        tick(1);
        const Vec3 chest = spine->position() + Vec3(0, 0.25f, 0);
        // The run's bob is no way to lead a target: only its way across the ground counts.
        const Vec3 velocity = (spine->position() - before) * Vec3(30.0f, 0.0f, 30.0f);
        const Vec3 origin = game::GameStateManager::instance->playerCam->transform().position() + Vec3(0, 0, 2);
        const Vec3 aim = chest + velocity * (glm::length(chest - origin) / 300.0f);
        GameObject* bullet = engine::instantiate(engine::TemplateRef{"Player/Bullet"}, origin, engine::identityQuat());
        ASSERT_TRUE(bullet);
        bullet->getComponent<kits::Bullet>()->launch(origin, glm::normalize(aim - origin));
    }

    fs::path dir;
    std::unique_ptr<engine::Engine> game;
};

struct FightBackLevel {
    const char* scene;
    int level;
};

class FightBackTest : public ShippedLevelTest, public ::testing::WithParamInterface<FightBackLevel> {};

// Left alone, the enemies' fire takes the player's health and the mission with it, well before
// the fight-back timers (sixty seconds) would.
TEST_P(FightBackTest, APlayerWhoDoesNothingIsShotDown) {
    play(GetParam().scene, GetParam().level);
    ASSERT_TRUE(playerHealth());
    for (int frame = 0; frame < 50 * 30 && !shows("LevelFailScreen"); ++frame) tick(1);
    EXPECT_TRUE(shows("LevelFailScreen"));
    EXPECT_LE(playerHealth()->health, 0.0f);
    EXPECT_LT(game->time().gameTime, 45.0);
}

TEST_P(FightBackTest, APlayerWhoShootsFirstWins) {
    play(GetParam().scene, GetParam().level);
    const auto enemies = game::EnemyManager::instance->currentEnemies;
    ASSERT_GE(enemies.size(), 2u);
    // One shot each, and another at whoever moved out of the way (a wanderer may turn).
    for (const auto& enemy : enemies)
        for (int shot = 0; shot < 4 && enemy && !isDead(*enemy); ++shot) {
            shootAt(*enemy);
            tick(12);
        }
    for (const auto& left : game::EnemyManager::instance->currentEnemies)
        ADD_FAILURE() << (left ? left->name() : "?") << " still stands";
    tick(5 * 30);
    EXPECT_TRUE(shows("LevelCompletedScreen"));
    EXPECT_FALSE(shows("LevelFailScreen"));
    EXPECT_GT(playerHealth()->health, 50.0f);
}

// The blood overlay shows from the start of the fight but only faintly while nothing is lost (a
// warning at the edges, not a wound); a hit flares the edges and fades within a second, and
// the overlay strengthens with the health lost. Neither covers the middle of the view.
TEST_P(FightBackTest, TheHurtLookFollowsTheDanger) {
    play(GetParam().scene, GetParam().level);
    const auto alpha = [&](const char* name) {
        GameObject* g = game->world().find(name);
        auto* image = g ? g->getComponent<engine::Image>() : nullptr;
        return image && g->activeInHierarchy() && image->enabled() ? image->color.a : 0.0f;
    };
    tick(30);
    ASSERT_TRUE(playerHealth());
    ASSERT_EQ(playerHealth()->health, playerHealth()->maxHealth);
    EXPECT_GT(alpha("BloodOverlay"), 0.0f);
    EXPECT_LT(alpha("BloodOverlay"), 0.15f);
    EXPECT_EQ(alpha("DamageEffect"), 0.0f);

    playerHealth()->takeDamage(50.0f);
    tick(1);
    const float flare = alpha("DamageEffect");
    EXPECT_GT(flare, 0.6f);
    tick(10);
    EXPECT_GT(alpha("DamageEffect"), 0.0f);
    EXPECT_LT(alpha("DamageEffect"), flare * 0.6f);
    tick(20);
    EXPECT_TRUE(shows("DamageEffect")); // the hit's protection lasts on
    EXPECT_EQ(alpha("DamageEffect"), 0.0f);
    tick(30);
    EXPECT_GT(alpha("BloodOverlay"), 0.3f);
    for (const char* overlay : {"BloodOverlay", "DamageEffect"})
        EXPECT_EQ(game->world().find(overlay)->getComponent<engine::Image>()->sprite, "builtin:vignette") << overlay;
}

INSTANTIATE_TEST_SUITE_P(Campaigns, FightBackTest,
                         ::testing::Values(FightBackLevel{"StoryOne_Levels", 3}, FightBackLevel{"StoryTwo_Levels", 3},
                                           FightBackLevel{"StoryThree_Levels", 1}),
                         [](const auto& info) { return std::string(info.param.scene) + std::to_string(info.param.level); });

// The first shot of the player's rifle sends the walking passer-by running and, a little later,
// sets the crowd screaming.
TEST_F(ShippedLevelTest, CiviliansRunAndScreamAtTheFirstShot) {
    play("StoryOne_Levels", 1);
    tick(30);
    GameObject* route = game->world().find("Passer-by Route");
    ASSERT_TRUE(route);
    auto* mover = route->getComponent<kits::PathMover>();
    ASSERT_TRUE(mover && mover->isMoving());
    EXPECT_FLOAT_EQ(mover->speed, 1.0f);
    const float walked = route->transform().position().z;
    EXPECT_GT(walked, 48.5f);
    auto* crowd = game->world().find("Crowd")->getComponent<engine::AudioSource>();
    ASSERT_TRUE(crowd);
    EXPECT_FALSE(crowd->isPlaying());

    auto* holder = engine::findObjectOfType<kits::WeaponHolder>();
    ASSERT_TRUE(holder);
    holder->shoot();
    tick(1);
    EXPECT_FLOAT_EQ(mover->speed, 5.0f);
    tick(15);
    EXPECT_TRUE(crowd->isPlaying());
    tick(30);
    EXPECT_GT(route->transform().position().z, walked + 5.0f);
}

} // namespace

namespace {

// Story two, level 2: the couriers alert each other as they die. The survivor runs for the car,
// and the mission is lost if he gets there; a vendor stands still until the first shot.
TEST_F(ShippedLevelTest, WhenOneCourierFallsTheOtherRunsForTheCar) {
    play("StoryTwo_Levels", 2);
    auto* vendor = game->world().find("Vendor Route")->getComponent<kits::PathMover>();
    ASSERT_TRUE(vendor);
    EXPECT_FALSE(vendor->enabled());
    engine::findObjectOfType<kits::WeaponHolder>()->shoot();
    tick(1);
    EXPECT_TRUE(vendor->enabled());

    auto* run = game->world().find("Courier Two Route")->getComponent<kits::PathMover>();
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->isMoving());
    GameObject* courier = game->world().find("Courier");
    ASSERT_TRUE(courier);
    for (int shot = 0; shot < 4 && !isDead(*courier); ++shot) {
        shootAt(*courier);
        tick(12);
    }
    ASSERT_TRUE(isDead(*courier));
    EXPECT_TRUE(run->isMoving());
    EXPECT_FLOAT_EQ(run->speed, 5.0f);
    for (int frame = 0; frame < 30 * 30 && !shows("LevelFailScreen"); ++frame) tick(1);
    EXPECT_TRUE(shows("LevelFailScreen"));
    EXPECT_FALSE(isDead(*game->world().find("Courier Two")));
}

// The play hint lies along the bottom of the view: through the scope it would lie across the
// lens, so it goes while the scope is up and comes back with the plain view.
TEST_F(ShippedLevelTest, ThePlayHintGoesThroughTheScope) {
    play("StoryOne_Levels", 1);
    const engine::Text* hint = game::GameStateManager::instance->hintTextGameplay.get();
    ASSERT_TRUE(hint);
    tick(3);
    ASSERT_TRUE(hint->gameObject().activeInHierarchy());
    EXPECT_TRUE(hint->enabled()) << "shown over the plain view";
    GameObject* zoom = game->world().find("ZoomSlider");
    ASSERT_TRUE(zoom);
    auto* slider = zoom->getComponent<engine::Slider>();
    slider->setValue(15);
    tick(3);
    EXPECT_FALSE(hint->enabled()) << "gone through the scope";
    EXPECT_TRUE(hint->gameObject().activeInHierarchy()) << "the mission keeps its object shown";
    slider->setValue(slider->maxValue());
    tick(3);
    EXPECT_TRUE(hint->enabled()) << "back with the plain view";
}

} // namespace
