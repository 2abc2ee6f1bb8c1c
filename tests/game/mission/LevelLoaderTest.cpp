/*
 * Loads real level content for a chosen mode and level, and checks which objects appear in the
 * world and which start event is recorded. The load helper stores the mode and index, creates the
 * loader and ticks once; the events land in a vector owned by the fixture. The last test leaves
 * the loader aside and fills the objective panel from data built in memory.
 */
#include "game/mission/LevelLoader.h"

#include "engine/content/ContentPaths.h"
#include "game/mission/LevelObjective.h"
#include "game/services/AnalyticsScript.h"
#include "tests/game/mission/MissionFixture.h"
#include "tests/support/MemoryAnalytics.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class LevelLoaderTest : public testsupport::EngineTest {
protected:
    LevelLoaderTest() {
        ContentPaths::setRoot(std::string(LONGSHOT_SOURCE_DIR) + "/content");
        // The recording service is installed before the analytics component is created, and it
        // writes into the fixture's vector, so events can be read without asking the service.
        kits::AnalyticsService::install(std::make_unique<testsupport::MemoryAnalytics>(events));
        GameObject::create("Analytics")->addComponent<game::AnalyticsScript>();
    }

    // Stores the index under the story that the mode reads; modes other than 2 and 3, survival
    // included, use story one's. The loader's fields are set before the tick, because that is when
    // it loads.
    void load(int mode, int index, bool testing = false) {
        PlayerPrefsManager::SetSMap(mode);
        if (mode == 2)
            PlayerPrefsManager::SetCurrentLevelOfStoryTwo(index);
        else if (mode == 3)
            PlayerPrefsManager::SetCurrentLevelOfStoryThree(index);
        else
            PlayerPrefsManager::SetCurrentLevelOfStoryOne(index);
        auto* env = GameObject::create("Environment");
        auto* loader = GameObject::create("LevelLoader")->addComponent<game::LevelLoader>();
        loader->enviromentParent = env;
        loader->testingGame = testing;
        tick();
    }
    std::vector<testsupport::RecordedEvent> events;
};

TEST_F(LevelLoaderTest, StoryLevelsLoadByPathAndRecordTheirStart) {
    load(1, 0);
    EXPECT_NE(world().find("Level (1)"), nullptr);
    EXPECT_EQ(world().find("Environment")->transform().childCount(), 1);
    ASSERT_EQ(events.size(), 1u);
    // Indices count from 0 but levels from 1, so index 0 gives the object "Level (1)" and the
    // recorded value "1".
    EXPECT_EQ(events[0].name, "v35 Mode_1_level_Start");
    EXPECT_EQ(events[0].parameters.at("level_index"), "1");
}

TEST_F(LevelLoaderTest, StoryThreeHasNoEnvironmentAndSurvivalLoadsNothing) {
    load(3, 0);
    EXPECT_NE(world().find("Level (1)"), nullptr);
    EXPECT_EQ(world().find("Environment")->transform().childCount(), 0);
    // The second half needs a fresh world, or the first half's "Level (1)" would still be found.
    // The vector belongs to the fixture and outlives the engine, so it is cleared separately.
    engine_ = std::make_unique<Engine>();
    events.clear();
    kits::AnalyticsService::install(std::make_unique<testsupport::MemoryAnalytics>(events));
    GameObject::create("Analytics")->addComponent<game::AnalyticsScript>();
    load(100, 25);
    EXPECT_EQ(world().find("Level (1)"), nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "v35 Survival_Start");
    EXPECT_EQ(events[0].parameters.at(""), "100");
}

TEST_F(LevelLoaderTest, TestingSwitchLoadsNothingButRecordsTheStart) {
    load(2, 2, true);
    // Index 2 would have loaded "Level (3)"; the recorded event still names level 3.
    EXPECT_EQ(world().find("Level (3)"), nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters.at("level_index"), "3");
}

TEST_F(LevelLoaderTest, ObjectivePanelShowsTheLevelOfAStory) {
    auto* panel = GameObject::create("Panel")->addComponent<game::LevelObjective>();
    panel->gameData.asset = std::make_shared<game::GameData>();
    panel->gameData->levelObjectives_StoryTwo = {"a", "b", "c", "d", "Secure the bridge."};
    panel->gameData->levelCash_StoryTwo = {1, 2, 3, 4, 550};
    panel->missionCounterText = GameObject::create("Counter")->addComponent<Text>();
    panel->expText = GameObject::create("Exp")->addComponent<Text>();
    panel->levelCashText = GameObject::create("Cash")->addComponent<Text>();
    auto* typed = GameObject::create("Typed");
    auto* label = typed->addComponent<Text>();
    panel->objectiveText = typed->addComponent<kits::TextTyper>();
    // Index 4 of story 2 picks the fifth entry of both lists, the bridge text and 550, and is
    // shown as mission 5.
    panel->SetObjectiveIndex(4, 2);
    EXPECT_EQ(panel->missionCounterText->text, "Mission No. 5");
    EXPECT_EQ(panel->expText->text, "Headshot Reward 25");
    EXPECT_EQ(panel->levelCashText->text, "Reward 550");
    tick(2);
    EXPECT_EQ(label->text, ""); // typing starts after 0.1 s
    runFor(3.0);
    EXPECT_EQ(label->text, "Secure the bridge.");
    panel->SetObjectiveIndex(0, 9); // not a story: nothing changes
    EXPECT_EQ(panel->counter, 4);
}

} // namespace
