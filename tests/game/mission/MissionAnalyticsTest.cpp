/*
 * Checks which analytics event, if any, a mission's end records in each mode. For every table row
 * a new engine is made, the mission is started and then ended by failure, completion or time-out,
 * and the recorded events are compared with the row. Rows without an event require that nothing at
 * all was recorded.
 */
#include "game/services/AnalyticsScript.h"
#include "tests/game/mission/MissionFixture.h"
#include "tests/support/MemoryAnalytics.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class MissionAnalyticsTest : public testsupport::MissionTest {
protected:
    // The level index must be stored before startScenes. Modes 100 and 200 leave it unset, since
    // their events carry the mode code and not a level number.
    void start(int mode, int levelIndex) {
        kits::AnalyticsService::install(std::make_unique<testsupport::MemoryAnalytics>(events));
        if (mode == 2) PlayerPrefsManager::SetCurrentLevelOfStoryTwo(levelIndex);
        if (mode == 1) PlayerPrefsManager::SetCurrentLevelOfStoryOne(levelIndex);
        startScenes(mode);
        GameObject::create("Analytics")->addComponent<game::AnalyticsScript>();
        gsm->OkButton();
    }
    std::vector<testsupport::RecordedEvent> events;
};

enum class End { Failed, Completed, TimedOut };

struct Case {
    int mode;
    int levelIndex;
    End end;
    const char* event; // null: nothing is recorded
    const char* parameter;
    const char* value;
};

// What a mission's end records: story failures and completions with the level number, survival
// and PVP completions with their mode code under an empty name, and nothing for a survival failure
// or a time-out.
TEST_F(MissionAnalyticsTest, EndsOfAMissionRecordTheirEvent) {
    const Case cases[] = {
        {1, 0, End::Failed, "v35 Mode_1_level_Fail", "level_index", "1"},
        {2, 4, End::Completed, "v35 Mode_2_level_complete", "level_index", "5"},
        {100, 25, End::Completed, "v35 Survival_complete", "", "100"},
        {200, 0, End::Completed, "v35 PVP_complete", "", "200"},
        {100, 25, End::Failed, nullptr, nullptr, nullptr},
        {1, 0, End::TimedOut, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " end " << static_cast<int>(c.end));
        engine_ = std::make_unique<Engine>();
        // The vector belongs to the fixture, so events of the previous row would otherwise be
        // counted in this one.
        events.clear();
        start(c.mode, c.levelIndex);
        if (c.end == End::Failed) gsm->LevelFailed();
        if (c.end == End::Completed) gsm->LevelCompleted();
        if (c.end == End::TimedOut) gsm->TimeFailed();
        // Moving on here also keeps the code below from reading the first element of an empty
        // vector.
        if (!c.event) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, c.event);
        // Comparing the whole map also rejects surplus parameters. Index 4 in mode 2, for example,
        // must give just level_index with "5".
        EXPECT_EQ(events[0].parameters, (kits::AnalyticsParameters{{c.parameter, c.value}}));
    }
}

} // namespace
