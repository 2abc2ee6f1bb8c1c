/*
 * Checks how the enemy registry turns reported kills into mission results. Tests register plain
 * objects, report them through EnemyKilled or CivilianKilled, and read the lists, the screens and
 * the needFailed flag, which is true while the outcome is open. Head-shot levels, civilians, and
 * the survival and PvP modes each change what a kill leads to. Order matters throughout:
 * listeners, list removal, reward and wave controller run in a fixed sequence that the recorded
 * values expose.
 */
#include "engine/core/GameObject.h"
#include "game/modes/WaveControl.h"
#include "game/opponents/EnemyDetect.h"
#include "tests/game/opponents/OpponentsFixture.h"

using namespace engine;
using game::CheckHeadshot;
using game::EnemyManager;

namespace {

class EnemyManagerTest : public testsupport::OpponentsTest {
protected:
    // Registers a bare object with no DamageManager: the registry is driven directly, without a
    // real death.
    GameObject* enemy(const char* name) {
        auto* g = GameObject::create(name);
        registry->AddEnemy(g);
        return g;
    }
};

TEST_F(EnemyManagerTest, LastEnemyCompletesAfterFourSeconds) {
    startMission();
    GameObject* a = enemy("A");
    GameObject* b = enemy("B");
    registry->EnemyKilled(a, true);
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    EXPECT_TRUE(gsm->needFailed);
    // This runs the game for up to five seconds, longer than the four-second completion delay, so
    // a completion requested too early would be seen. The answer -1 means the screen never came.
    EXPECT_EQ(secondsUntilShown(gsm->levelCompletedScreen, 5), -1.0) << "one enemy is left";

    registry->EnemyKilled(b, true);
    EXPECT_TRUE(registry->currentEnemies.empty());
    EXPECT_FALSE(gsm->needFailed);
    EXPECT_NEAR(secondsUntilShown(gsm->levelCompletedScreen), 4.0, kFrame);
    EXPECT_FALSE(active(gsm->levelFailScreen));
}

TEST_F(EnemyManagerTest, HeadshotOnlyLevels) {
    // A head shot decides nothing while enemies remain and completes the level when none do. Any
    // other kill fails it, even when it was the last enemy.
    struct Case {
        bool headshot;
        int enemiesLeft;
        bool hidesGameplay;
        bool completes, fails;
    };
    for (Case c : {Case{true, 1, false, false, false},
                   {true, 0, false, true, false},
                   {false, 1, true, false, true},
                   {false, 0, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "headshot " << c.headshot << ", left " << c.enemiesLeft);
        // Each case needs its own engine, made before startMission, so that screens and pending
        // delays from the previous case cannot leak in.
        engine_ = std::make_unique<Engine>();
        startMission(1, CheckHeadshot::Yes);
        GameObject* victim = enemy("Victim");
        for (int i = 0; i < c.enemiesLeft; ++i) enemy("Other");
        registry->EnemyKilled(victim, c.headshot);
        EXPECT_EQ(static_cast<int>(registry->currentEnemies.size()), c.enemiesLeft);
        EXPECT_EQ(active(gsm->gameplayScreen), !c.hidesGameplay) << "hidden at once";
        EXPECT_EQ(gsm->needFailed, !(c.completes || c.fails));
        // When no failure comes, the full five seconds pass, which also takes the game beyond the
        // four-second completion delay checked below.
        const double failedAfter = secondsUntilShown(gsm->levelFailScreen, 5);
        if (c.fails)
            EXPECT_NEAR(failedAfter, 1.0, kFrame);
        else
            EXPECT_EQ(failedAfter, -1.0);
        EXPECT_EQ(active(gsm->levelCompletedScreen), c.completes);
    }
}

TEST_F(EnemyManagerTest, CivilianDeathFailsAfterThreeSecondsOnAnyLevel) {
    for (CheckHeadshot check : {CheckHeadshot::No, CheckHeadshot::Yes}) {
        engine_ = std::make_unique<Engine>();
        startMission(1, check);
        GameObject* civilian = GameObject::create("Civilian");
        registry->AddCivilian(civilian);
        enemy("Enemy");
        // 99 cannot be a real count here, so reading 0 afterwards also proves that the listener
        // ran.
        std::size_t listedDuringNotice = 99;
        listen(EnemyManager::onCivilianDead, [&] { listedDuringNotice = registry->currentCivilians.size(); });
        registry->CivilianKilled(civilian);
        EXPECT_EQ(listedDuringNotice, 0u) << "civilian listeners run after the removal";
        EXPECT_FALSE(active(gsm->gameplayScreen));
        EXPECT_TRUE(gsm->killingInfoText->gameObject().activeInHierarchy());
        EXPECT_EQ(gsm->killingInfoText->text, "You are not allowed to kill Civilians.");
        EXPECT_NEAR(secondsUntilShown(gsm->levelFailScreen), 3.0, kFrame);
        EXPECT_EQ(registry->currentEnemies.size(), 1u);
    }
}

TEST_F(EnemyManagerTest, EnemyListenersRunFirstAndForAnyone) {
    startMission(1, CheckHeadshot::Yes);
    GameObject* a = enemy("A");
    enemy("B");
    std::vector<std::size_t> seen;
    // The sizes 2 and 1 show that listeners run before the removal: A is still listed during its
    // own notice, and only B remains during the stranger's.
    listen(EnemyManager::onEnemyDead, [&] { seen.push_back(registry->currentEnemies.size()); });
    registry->EnemyKilled(a, true);
    GameObject* stranger = GameObject::create("Stranger");
    registry->EnemyKilled(stranger, true); // never registered: nothing removed, listeners still run
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    EXPECT_FALSE(active(gsm->levelCompletedScreen));
}

TEST_F(EnemyManagerTest, RegisteringTwiceNeedsTwoRemovals) {
    startMission();
    GameObject* a = enemy("A");
    // The list keeps duplicates and a kill removes one entry, so A goes from two entries to one
    // and the mission stays open.
    registry->AddEnemy(a);
    registry->EnemyKilled(a, true);
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    EXPECT_TRUE(gsm->needFailed);
}

// Records what the wave controller is told, and how many kills the mission had counted by then.
class RecordingWaves : public Component, public game::WaveControl {
public:
    struct Call {
        int number;
        GameObject* enemy;
        // The mission's PrisonerCounter at the moment of the call: for a first kill, 0 means the
        // controller was told before the kill was counted and 1 means after.
        int prisonersBefore;
    };
    std::vector<Call> calls;
    // Publishes itself as the shared controller, which is how the registry reaches it without
    // being handed a pointer.
    void Awake() override { instance = this; }
    void EnemyDefeated(int lastkilledEnemy, GameObject* killed) override {
        calls.push_back({lastkilledEnemy, killed, game::GameStateManager::instance->PrisonerCounter});
    }
};

TEST_F(EnemyManagerTest, SurvivalForwardsTheEnemysOwnNumberBeforeTheReward) {
    startMission(100);
    auto* waves = GameObject::create("Waves")->addComponent<RecordingWaves>();
    GameObject* boss = enemy("Boss");
    boss->addComponent<game::EnemyDetect>()->enemyNumber = 4;
    GameObject* grunt = enemy("Grunt");
    grunt->addComponent<game::EnemyDetect>()->enemyNumber = 2;

    registry->EnemyKilled(boss, true);
    EXPECT_EQ(registry->CurrentlyEnemyDead, 4);
    ASSERT_EQ(waves->calls.size(), 1u);
    EXPECT_EQ(waves->calls[0].number, 4);
    EXPECT_EQ(waves->calls[0].enemy, boss);
    EXPECT_EQ(waves->calls[0].prisonersBefore, 0) << "the wave controller is told before the reward";
    EXPECT_EQ(gsm->reward, 50) << "number 4 earns the larger reward";

    registry->EnemyKilled(grunt, true);
    EXPECT_EQ(waves->calls.back().number, 2);
    // The first kill gave 50 and number 2 adds 25.
    EXPECT_EQ(gsm->reward, 75);
    EXPECT_EQ(gsm->PrisonerCounter, 2);
    EXPECT_FALSE(gsm->needFailed) << "the last registered enemy also requests completion";
}

TEST_F(EnemyManagerTest, PvpRewardsFirstAndPassesTheStoredNumber) {
    startMission(200);
    auto* waves = GameObject::create("Waves")->addComponent<RecordingWaves>();
    // Set apart from the enemy's own number 4, so the 3 received below can only be the stored
    // value.
    registry->CurrentlyEnemyDead = 3; // as the scene gives it
    GameObject* e = enemy("E");
    e->addComponent<game::EnemyDetect>()->enemyNumber = 4;
    // Keeps the list from emptying, so completion does not mix with the reward being checked.
    enemy("Other");
    registry->EnemyKilled(e, true);
    ASSERT_EQ(waves->calls.size(), 1u);
    EXPECT_EQ(waves->calls[0].number, 3);
    EXPECT_EQ(waves->calls[0].prisonersBefore, 1);
    // Number 4 earns 50 in survival, but here the reward stays at 25.
    EXPECT_EQ(gsm->reward, 25);
}

TEST_F(EnemyManagerTest, ModesWithoutWaveControllerOrNumberStillCount) {
    for (int mode : {100, 200}) {
        engine_ = std::make_unique<Engine>();
        startMission(mode);
        // This enemy has no EnemyDetect and no controller exists, yet the kill must still be
        // counted.
        registry->EnemyKilled(enemy("E"), true);
        EXPECT_EQ(gsm->PrisonerCounter, 1);
        EXPECT_EQ(game::WaveControl::instance.get(), nullptr);
    }
}

} // namespace
