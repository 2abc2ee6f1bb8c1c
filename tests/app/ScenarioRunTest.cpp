#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A script under tests/app/scripts and the story-one level it plays.
struct Script {
    const char* file;
    int level = 1;
};

// Plays the scripts under tests/app/scripts headless, each on a fresh profile.
class ScenarioRunTest : public ::testing::TestWithParam<Script> {};

TEST_P(ScenarioRunTest, ScriptPasses) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-scenario-" + std::to_string(::getpid()) + "-" + GetParam().file);
    fs::remove_all(dir);
    app::Options o;
    o.profile = (dir / "profile.db").string();
    o.scene = "StoryOne_Levels";
    o.level = GetParam().level;
    o.script = std::string(LONGSHOT_SOURCE_DIR) + "/tests/app/scripts/" + GetParam().file;
    EXPECT_EQ(app::runHeadless(o), 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Story, ScenarioRunTest,
                         ::testing::Values(Script{"story_success.txt"}, Script{"story_timeout.txt"}, Script{"story_killshot.txt"},
                                           Script{"story_headshot.txt"}, Script{"story_civilian.txt"},
                                           Script{"story_timeout_stays_failed.txt"}, Script{"story_player_hit.txt"},
                                           Script{"fightback_idle.txt", 3}));

} // namespace
