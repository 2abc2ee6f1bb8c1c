/*
 * Runs the wave controller inside a live mission in both its forms: mode 200, where rivals take
 * numbered points, and mode 100, where a killed prisoner is replaced by another. A test starts the
 * mission, calls makeWaves with the form, the length of the lists and the enemy total, and then
 * kills characters and lets frames pass. In PVP the points in use are read from spawnList, whose
 * first entry is the reserved 0, so its size is one more than the points it records. The last two
 * tests cover lists that cannot supply an enemy.
 */
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/WaveRules.h"
#include "tests/game/modes/WavesFixture.h"

#include <algorithm>
#include <set>

using namespace engine;
using game::SurvivalModeM;

namespace {

class SurvivalModeMTest : public testsupport::WavesTest {
protected:
    // Runs frames until the wave has put `n` rivals on points (spawnList beyond the reserved 0),
    // or `limit` seconds pass; the game time of every new point, relative to now.
    std::vector<double> spawnTimes(SurvivalModeM& w, std::size_t n, double limit) {
        // `n` is the total the list should reach, not the number of new points, so rivals already
        // placed count towards it. If `limit` comes first the result is simply shorter, which is
        // why callers check its size.
        std::vector<double> at;
        const double start = engine().time().gameTime;
        while (w.spawnList.size() < n + 1 && engine().time().gameTime - start < limit) {
            const std::size_t before = w.spawnList.size();
            tick();
            // Points added in the same frame are all recorded, with the same time.
            for (std::size_t i = before; i < w.spawnList.size(); ++i) at.push_back(engine().time().gameTime - start);
        }
        return at;
    }
    // Searches only the living, by the point number each rival carries; null when nobody stands
    // there.
    GameObject* rivalOn(int point) const {
        for (GameObject* g : living())
            if (g->getComponent<game::DamageManager>()->pvpNum == point) return g;
        return nullptr;
    }
};

TEST_F(SurvivalModeMTest, PvpStartPutsFourRivalsOnDistinctPointsTwoSecondsApart) {
    startMission(200);
    SurvivalModeM* w = makeWaves(true, 6, 10);
    const std::vector<double> at = spawnTimes(*w, 4, 10);
    ASSERT_EQ(at.size(), 4u);
    // Measured from the first spawn, so any delay before the routine begins does not matter.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(at[i] - at[0], 2.0 * i, kFrame) << "spawn " << i;
    const std::set<int> points(w->spawnList.begin() + 1, w->spawnList.end());
    EXPECT_EQ(points.size(), 4u) << "four different points";
    EXPECT_FALSE(points.count(0)) << "point 0 is reserved";
    // A fifth rival would be due two seconds after the fourth, so ten quiet seconds show that the
    // routine has stopped.
    runGame(10);
    EXPECT_EQ(w->spawnList.size(), 5u) << "the routine has ended with four in play";
    EXPECT_EQ(w->countEnemies, 4);
    EXPECT_EQ(w->_spawnedEnemies, 4);
    EXPECT_EQ(living().size(), 4u);
    for (GameObject* g : living()) EXPECT_EQ(pointOf(*g), g->getComponent<game::DamageManager>()->pvpNum);
}

// Three seconds after a kill the routine runs again: one rival at once, on a point no rival used
// before (outside endless mode) or possibly the freed one (endless, which also raises the total).
TEST_F(SurvivalModeMTest, PvpKillRefillsThreeSecondsLater) {
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless" : "not endless");
        engine_ = std::make_unique<Engine>();
        startMission(200);
        SurvivalModeM* w = makeWaves(true, 6, 10);
        w->EndlessMode = endless;
        spawnTimes(*w, 4, 10);
        // Lets the opening routine run out, so that the next spawn can only come from the kill.
        runGame(3);
        // Copied before the kill, because in endless mode the kill takes the freed point off the
        // list.
        const std::vector<int> used = w->spawnList;
        GameObject* victim = living().front();
        const int freed = victim->getComponent<game::DamageManager>()->pvpNum;
        kill(victim);
        EXPECT_EQ(gsm->PrisonerCounter, 1) << "the kill is credited";
        EXPECT_EQ(w->totalEnemy, endless ? 11 : 10);
        EXPECT_EQ(std::count(w->spawnList.begin(), w->spawnList.end(), freed), endless ? 0 : 1);
        // Both modes wait for one new point. Outside endless mode the list still has 5 entries and
        // n = 5 waits for a sixth; in endless mode it has shrunk to 4 and n = 4 waits for a fifth.
        const std::vector<double> at = spawnTimes(*w, used.size() - (endless ? 1 : 0), 6);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_NEAR(at[0], 3.0, kFrame);
        const int point = w->spawnList.back();
        if (!endless) {
            EXPECT_EQ(std::count(used.begin(), used.end(), point), 0) << "a point never used before";
        }
        // 4 from the opening, 1 for the kill and 1 for the new spawn.
        EXPECT_EQ(w->countEnemies, 6) << "the kill and the new spawn count";
        tick();
        EXPECT_EQ(living().size(), 4u);
    }
}

// With every point taken the routine waits rather than drawing for ever: the game goes on, and the
// next rival comes as soon as a fallen one frees its point.
TEST_F(SurvivalModeMTest, PvpWaitsForAFreePointWithoutStalling) {
    startMission(200);
    SurvivalModeM* w = makeWaves(true, 3, 10); // points 1 and 2 only
    w->EndlessMode = true;
    // Eight seconds are enough for three passes two seconds apart: two place a rival and the third
    // finds no point.
    runGame(8);
    EXPECT_EQ(w->spawnList.size(), 3u);
    EXPECT_EQ(living().size(), 2u);
    EXPECT_EQ(w->countEnemies, 3) << "the third pass has counted its rival and waits for a point";

    GameObject* victim = living().front();
    const int freed = victim->getComponent<game::DamageManager>()->pvpNum;
    kill(victim);
    // Two frames are far less than the three seconds of a refill, so the newcomer comes from the
    // pass that was already waiting.
    tick(2);
    EXPECT_NE(rivalOn(freed), nullptr) << "the waiting pass takes the freed point at once";
    EXPECT_EQ(living().size(), 2u);
    runGame(10);
    EXPECT_EQ(living().size(), 2u) << "never more rivals than free points";
    EXPECT_FALSE(active(gsm->levelCompletedScreen));
}

TEST_F(SurvivalModeMTest, SurvivalReplacesTheFirstTotalPlusOneKillsAndCompletesOnTheNext) {
    startMission(100);
    SurvivalModeM* w = makeWaves(false, 6, 3);
    prisoner(0); // stays alive, so the registry never runs out of enemies
    prisoner(2);
    tick();
    // With a total of 3, kills 1 to 4 are each replaced and the fifth completes the mission.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(testing::Message() << "kill " << k);
        GameObject* victim = nullptr;
        // Picks the number 2 prisoner each round and leaves number 0 alone.
        for (GameObject* g : living())
            if (g->getComponent<game::EnemyDetect>()->enemyNumber == 2) victim = g;
        ASSERT_NE(victim, nullptr);
        kill(victim);
        if (k == 5) {
            EXPECT_NEAR(secondsUntilShown(gsm->levelCompletedScreen), 2.0, kFrame);
            break;
        }
        // Stops half a frame short of three seconds, so rounding cannot decide which side of the
        // limit is tested; the two ticks after it cross the limit.
        runGame(3.0 - kFrame / 2);
        EXPECT_EQ(living().size(), 1u) << "not replaced yet";
        tick(2);
        ASSERT_EQ(living().size(), 2u);
        GameObject* fresh = w->enemy.get();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(w->enemyNumber, 2);
        EXPECT_EQ(fresh->getComponent<game::EnemyDetect>()->enemyNumber, 2) << "the template of that number";
        const auto* mover = fresh->getComponent<kits::PathMover>();
        EXPECT_EQ(mover->pathContainer.get(), w->EnemyPaths[2].get());
        EXPECT_TRUE(mover->isMoving());
        EXPECT_FALSE(active(gsm->levelCompletedScreen));
    }
    EXPECT_EQ(w->countEnemies, 4) << "only the replaced kills count";
    EXPECT_EQ(gsm->PrisonerCounter, 5);
}

// Number 4 is replaced by 3, 4 or 5, each with that number's template, place and path; the kill
// itself earns the larger reward.
TEST_F(SurvivalModeMTest, NumberFourIsReplacedByThreeFourOrFive) {
    startMission(100);
    SurvivalModeM* w = makeWaves(false, 6, 0);
    w->EndlessMode = true;
    prisoner(0);
    game::DamageManager* four = prisoner(4);
    tick();
    kill(&four->gameObject());
    EXPECT_EQ(gsm->reward, 50);
    std::set<int> seen;
    // The replacement is drawn at random. If the three numbers are equally likely, the chance that
    // 40 rounds miss one of them is about 3 in 10 million.
    for (int round = 0; round < 40; ++round) {
        w->Spwan(4);
        GameObject* fresh = w->enemy.get();
        ASSERT_NE(fresh, nullptr);
        const int n = w->enemyNumber;
        ASSERT_TRUE(n >= 3 && n <= 5) << n;
        seen.insert(n);
        EXPECT_EQ(fresh->getComponent<kits::PathMover>()->pathContainer.get(), w->EnemyPaths[static_cast<std::size_t>(n)].get());
        EXPECT_NEAR(fresh->transform().position().x, spot(n).x, 1e-3);
        // Removed before the next round, so that the newcomers do not pile up in the scene.
        engine::destroy(fresh);
        tick();
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST_F(SurvivalModeMTest, EveryLookComesWithItsOwnDeadBody) {
    startMission(200);
    SurvivalModeM* w = makeWaves(true, 6, 0); // the start spawns nobody: the test spawns
    w->EndlessMode = true;
    // Three pure colours that differ from the face and the gear, so a colour alone identifies the
    // look.
    const std::vector<Vec4> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const Vec4& c : colours) {
        Material m;
        m.color = c;
        w->enemyMaterial.push_back(m);
    }
    // In the same order as the colours, because the look and the dead body are matched by index.
    w->ragDoll = {{"Waves/BodyRed"}, {"Waves/BodyGreen"}, {"Waves/BodyBlue"}};
    std::set<int> looks;
    for (int round = 0; round < 30; ++round) {
        w->SpawnEnemyAwayFromPlayer();
        tick();
        GameObject* rival = rivalOn(w->spawnPoint);
        ASSERT_NE(rival, nullptr);
        const Vec4 body = rival->transform().find("Body")->gameObject().getComponent<MeshRenderer>()->material.color;
        // A colour that is not in the list gives an index equal to the list's size, which the next
        // check stops before it is used on ragDoll.
        const auto b = static_cast<std::size_t>(std::find(colours.begin(), colours.end(), body) - colours.begin());
        ASSERT_LT(b, colours.size()) << "the body wears one of the looks";
        looks.insert(static_cast<int>(b));
        EXPECT_TRUE(rival->transform().find("Body/Head")->gameObject().getComponent<MeshRenderer>()->material.color == body);
        EXPECT_TRUE(rival->transform().find("Body/Head/Face")->gameObject().getComponent<MeshRenderer>()->material.color ==
                    Vec4(0.8f, 0.6f, 0.5f, 1))
            << "what the clothes do not cover keeps its own colour";
        EXPECT_TRUE(rival->transform().find("Gear")->gameObject().getComponent<MeshRenderer>()->material.color ==
                    Vec4(0, 0, 0, 1))
            << "only the second child is dressed";
        const auto& dead = rival->getComponent<game::DamageManager>()->deadbody;
        ASSERT_FALSE(dead.empty());
        EXPECT_EQ(dead.front().path, w->ragDoll[b].path);
        // The kill frees the point in endless mode. Lists of six leave points 1 to 5, so thirty
        // rounds need them back.
        kill(rival);
        rival->setActive(false);
    }
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(SurvivalModeMTest, ListsThatCannotSpawnAreNamed) {
    using game::WaveLists;
    struct Case {
        WaveLists lists;
        std::size_t faults;
        const char* names;
    };
    // The first value tells PVP from survival, the next two count templates and spawn points, and
    // the last counts dead bodies. Survival needs six entries, so 5, 5, 5 fails though the lists
    // agree. PVP manages with one template but not with one point, as point 0 is reserved.
    for (const Case& c : {Case{{false, 6, 6, 6, 0, 0}, 0, ""}, Case{{false, 6, 5, 6, 0, 0}, 1, "enemySpawnPoints (5)"},
                          Case{{false, 5, 5, 5, 0, 0}, 1, "sixth entry"}, Case{{false, 0, 0, 0, 0, 0}, 1, "enemyPrefab is empty"},
                          Case{{true, 1, 6, 0, 3, 3}, 0, ""}, Case{{true, 1, 1, 0, 0, 0}, 1, "point 0"},
                          Case{{true, 1, 4, 0, 3, 2}, 1, "ragDoll 2"}, Case{{true, 0, 0, 0, 0, 0}, 2, "enemyPrefab is empty"}}) {
        const std::vector<std::string> faults = game::waveContentFaults(c.lists);
        ASSERT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
        if (c.faults) {
            EXPECT_NE(faults.front().find(c.names), std::string::npos) << faults.front();
        }
    }
}

// Content that cannot spawn anyone is said in the log at run time, and the mission still ends.
TEST_F(SurvivalModeMTest, AWaveThatCannotSpawnStillEnds) {
    struct Case {
        bool pvp;
        const char* said;
    };
    for (Case c : {Case{true, "no free spawn point"}, Case{false, "no template or spawn place for enemy number 7"}}) {
        SCOPED_TRACE(c.pvp ? "PVP without spawn points" : "survival kill of a number beyond the lists");
        engine_ = std::make_unique<Engine>();
        // Switched on before the mission is built, so that a message from the first frames is kept
        // too.
        log::setCapture(true);
        startMission(c.pvp ? 200 : 100);
        makeWaves(c.pvp, c.pvp ? 0 : 2, 10);
        // PVP runs into its empty lists without help. In survival the lists of two do no harm
        // until someone with a higher number dies and has to be replaced, so the test adds and
        // kills a number 7.
        if (!c.pvp) {
            game::DamageManager* stray = prisoner(7);
            tick();
            kill(&stray->gameObject());
        }
        EXPECT_GT(secondsUntilShown(gsm->levelCompletedScreen, 8), 0.0);
        const auto& lines = log::captured();
        // One single line has to hold both the name of the wave object and the reason.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("'Waves'") != std::string::npos && l.find(c.said) != std::string::npos;
        }));
    }
}

} // namespace
