#include "app/autoplay/AutoPlayer.h"

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Hit_Head.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/ads/LocalConsent.h"
#include "kits/weapon/RifleBase.h"
#include "kits/weapon/WeaponHolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using app::AutoPlayer;
using app::PlayGoal;
using Screen = app::MissionView::Screen;
using engine::GameObject;
using engine::Vec3;

// Walks its object to and fro along x at a steady speed: a target that will not stand still.
class Strider : public engine::Component {
public:
    float speed = 2.0f;
    float range = 3.0f;
    void Update() override {
        Vec3 p = transform().position();
        p.x += speed * direction_ * engine::Time::deltaTime();
        if (std::abs(p.x - origin_) > range) direction_ = -direction_;
        transform().setPosition(p);
    }
    void Start() override { origin_ = transform().position().x; }

private:
    float origin_ = 0.0f;
    float direction_ = 1.0f;
};

// A level script that accepts only head-shot kills of the enemy it watches, as some story levels'
// scripts do: a kill whose last hit struck elsewhere fails the mission.
class TestHeadShotJudge : public engine::Component {
public:
    engine::Ref<game::DamageManager> enemy;
    void Update() override {
        game::DamageManager* e = enemy.get();
        if (judged_ || !e || !e->isDead) return;
        judged_ = true;
        const engine::GameObject* struck = e->lastHitObject();
        if (struck && struck->getComponent<game::Hit_Head>())
            game::GameStateManager::instance->LevelCompleted(2.0f);
        else
            game::GameStateManager::instance->LevelFailed(2.0f);
    }

private:
    bool judged_ = false;
};
LONGSHOT_COMPONENT(TestHeadShotJudge) {}

// The shipped levels with the scene changed under the automatic player: walls, bystanders in the
// line, movers, an empty magazine.
class AutoPlayerTest : public ::testing::Test {
protected:
    void start(const char* scene, int level) {
        app::Options o;
        o.scene = scene;
        if (level > 0) o.level = level;
        game = app::createGame(o, nullptr, nullptr, engine::makeMemoryPreferenceStore());
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->start(app::startSceneIndex(*game, o)));
        game->tick(1.0 / 30.0);
    }
    // Plays until a result screen shows or `seconds` of game time have passed; `each` runs after
    // every frame.
    Screen play(AutoPlayer& player, double seconds, const std::function<void()>& each = {}, double frame = 1.0 / 30.0) {
        while (game->time().gameTime < seconds) {
            player.beforeFrame();
            game->tick(frame);
            player.afterFrame();
            if (each) each();
            if (player.screen() == Screen::Succeeded || player.screen() == Screen::Failed) break;
        }
        return player.screen();
    }
    GameObject* find(const char* name) {
        GameObject* o = game->world().find(name);
        EXPECT_TRUE(o) << name;
        return o;
    }
    game::DamageManager* body(const char* name) { return find(name)->getComponent<game::DamageManager>(); }
    // The level's script, on an object of its own as the levels have it.
    void judgeHeadShots(const char* enemy) {
        game->world().create("LevelScript")->addComponent<TestHeadShotJudge>()->enemy = body(enemy);
    }
    kits::RifleBase* heldRifle() {
        GameObject* player = game::GameStateManager::instance->currentPlayer.get();
        return player ? player->getComponent<kits::WeaponHolder>()->heldRifle.get() : nullptr;
    }
    // Where the player's view is in story level 1 once play starts (either player variant).
    Vec3 viewPosition() { return game::GameStateManager::instance->playerCam->transform().position(); }
    Vec3 chestOf(const char* name) { return find(name)->transform().find("Hips/Spine")->position() + Vec3(0, 0.25f, 0); }
    Vec3 headOf(const char* name) { return find(name)->transform().find("Hips/Spine/Head")->position() + Vec3(0, 0.12f, 0); }

    std::unique_ptr<engine::Engine> game;
};

TEST_F(AutoPlayerTest, WinsAStoryLevelThroughTheControlsAlone) {
    start("StoryOne_Levels", 1);
    AutoPlayer player(PlayGoal::Win);
    EXPECT_EQ(play(player, 60), Screen::Succeeded);
    EXPECT_EQ(game::PlayerPrefsManager::GetEnemyKilled(), 1);
    EXPECT_FALSE(body("Passer-by")->isDead);
    EXPECT_GE(player.stats().shots, 1);
    EXPECT_EQ(player.stats().hits, player.stats().shots) << "every shot at a standing man strikes";
    EXPECT_EQ(game->prefs().getInt("GDPRValue"), kits::LocalConsent::kDenied) << "the consent question is answered";
}

TEST_F(AutoPlayerTest, HoldsFireWhileAWallStandsInTheLine) {
    start("StoryOne_Levels", 1);
    AutoPlayer player(PlayGoal::Win);
    GameObject* wall = nullptr;
    int shotsBehindWall = -1;
    auto staging = [&] {
        if (!game::GameStateManager::isGameRunning) return;
        const double t = game->time().gameTime;
        if (!wall && shotsBehindWall < 0) {
            // Across the whole line of sight, halfway to the gate.
            const Vec3 mid = 0.5f * (viewPosition() + chestOf("Gunman"));
            wall = game->world().create("Wall");
            wall->transform().setPosition(mid);
            wall->addComponent<engine::BoxCollider>()->size = Vec3(12, 12, 0.5f);
        } else if (wall && t > 8.0) {
            shotsBehindWall = player.stats().shots;
            engine::destroy(wall);
            wall = nullptr;
        }
    };
    EXPECT_EQ(play(player, 60, staging), Screen::Succeeded);
    EXPECT_EQ(shotsBehindWall, 0) << "no round wasted into the wall";
}

TEST_F(AutoPlayerTest, WaitsForACivilianToLeaveTheLine) {
    start("StoryOne_Levels", 1);
    AutoPlayer player(PlayGoal::Win);
    engine::Ref<GameObject> civilian = find("Passer-by");
    engine::Ref<game::DamageManager> health = body("Passer-by");
    int shotsWhileInLine = -1;
    bool placed = false;
    auto staging = [&] {
        if (!game::GameStateManager::isGameRunning) return;
        if (!civilian) return;
        if (!placed) {
            // Its chest on the line to the gunman's head, two thirds of the way: every zone of him
            // is behind the civilian's body.
            const Vec3 from = viewPosition(), to = headOf("Gunman");
            const Vec3 spot = from + (to - from) * 0.66f;
            const Vec3 offset = chestOf("Passer-by") - civilian->transform().position();
            civilian->transform().setPosition(spot - offset);
            placed = true;
        } else if (shotsWhileInLine < 0 && game->time().gameTime > 8.0) {
            shotsWhileInLine = player.stats().shots;
            civilian->transform().setPosition(civilian->transform().position() + Vec3(6, 0, 0));
        }
    };
    EXPECT_EQ(play(player, 60, staging), Screen::Succeeded);
    EXPECT_EQ(shotsWhileInLine, 0);
    ASSERT_TRUE(health);
    EXPECT_FALSE(health->isDead);
}

TEST_F(AutoPlayerTest, LeadsATargetThatWalksAcrossTheView) {
    start("StoryOne_Levels", 1);
    find("Gunman")->addComponent<Strider>();
    AutoPlayer player(PlayGoal::Win);
    EXPECT_EQ(play(player, 60), Screen::Succeeded);
    EXPECT_LE(player.stats().shots, 2) << "a bullet takes 0.4 s to the gate: aimed at where he is, it misses";
}

// Story one level 3 fights back: a lookout with a rocket, a gunman, and a smuggler walking a
// zigzag along the dock who runs once another dies. Won at the frame rates a window may give.
TEST_F(AutoPlayerTest, WinsAFightBackLevelOfMoversAtAnyFrameRate) {
    for (double fps : {60.0, 30.0, 20.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        start("StoryOne_Levels", 3);
        AutoPlayer player(PlayGoal::Win);
        EXPECT_EQ(play(player, 60, {}, 1.0 / fps), Screen::Succeeded) << player.plan();
        EXPECT_LE(player.stats().shots, 6) << "no more than two shots for each of the three";
    }
}

TEST_F(AutoPlayerTest, ReloadsAndSwitchesRiflesWhenTheRoundsRunOut) {
    struct Case {
        const char* name;
        int reserve;
    };
    for (const Case& c : {Case{"reload", 5}, Case{"switch", 0}}) {
        SCOPED_TRACE(c.name);
        start("StoryOne_Levels", 3); // two smugglers
        AutoPlayer player(PlayGoal::Win);
        const kits::RifleBase* first = nullptr;
        auto emptyMagazine = [&] {
            kits::RifleBase* r = heldRifle();
            if (!r || first) return;
            first = r;
            r->magazine = 0; // the chambered round only
            r->reserve = c.reserve;
        };
        EXPECT_EQ(play(player, 90, emptyMagazine), Screen::Succeeded);
        ASSERT_TRUE(first);
        if (c.reserve > 0)
            EXPECT_EQ(heldRifle(), first);
        else
            EXPECT_NE(heldRifle(), first) << "switched to a loaded rifle";
        EXPECT_GE(player.stats().shots, 2);
    }
}

TEST_F(AutoPlayerTest, LosesByTheCheapestRouteTheLevelOffers) {
    struct Case {
        const char* scene;
        int level;
        bool headshotsOnly;
        const char* route; // the words of its plan
        double within;     // game seconds
    };
    const Case cases[] = {
        {"StoryOne_Levels", 1, false, "Passer-by (a civilian)", 30},   // a civilian in the street
        {"StoryTwo_Levels", 1, true, "a body shot on Gate Guard", 30}, // nobody else: the body, not the head
        {"StoryTwo_Levels", 1, false, "waiting out the clock", 300},   // nobody but the enemy: the clock
    };
    app::MissionView::headShotJudges().push_back("TestHeadShotJudge");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        start(c.scene, c.level);
        if (c.headshotsOnly) judgeHeadShots("Gate Guard");
        AutoPlayer player(PlayGoal::Lose);
        std::string route;
        auto watch = [&] {
            if (route.empty() && player.plan().find(c.route) != std::string::npos) route = player.plan();
        };
        EXPECT_EQ(play(player, c.within, watch), Screen::Failed);
        EXPECT_FALSE(route.empty()) << "last plan: " << player.plan();
        EXPECT_EQ(game::PlayerPrefsManager::GetEnemyKilled(), c.headshotsOnly ? 1 : 0);
    }
}

TEST_F(AutoPlayerTest, WinsALevelThatAcceptsOnlyHeadShots) {
    app::MissionView::headShotJudges().push_back("TestHeadShotJudge");
    start("StoryTwo_Levels", 1);
    judgeHeadShots("Gate Guard");
    AutoPlayer player(PlayGoal::Win);
    EXPECT_EQ(play(player, 60), Screen::Succeeded);
    EXPECT_EQ(player.stats().headShots, 1);
}

// Survival and PVP runs always end on the result screen: standing after the last wave is a win,
// falling to the enemies' fire a loss.
TEST_F(AutoPlayerTest, WaveModesAreWonStandingAndLostByFalling) {
    for (const char* scene : {"Survival", "PVP"}) {
        for (PlayGoal goal : {PlayGoal::Win, PlayGoal::Lose}) {
            SCOPED_TRACE(testing::Message() << scene << (goal == PlayGoal::Win ? " win" : " lose"));
            start(scene, 0);
            AutoPlayer player(goal);
            EXPECT_EQ(play(player, 300), Screen::Succeeded) << player.plan();
            EXPECT_EQ(player.playerFell(), goal == PlayGoal::Lose);
            EXPECT_TRUE(player.achieved());
            if (goal == PlayGoal::Lose) {
                EXPECT_EQ(player.stats().shots, 0);
            }
        }
    }
}

} // namespace
