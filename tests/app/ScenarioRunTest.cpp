#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Plays the scripts under tests/app/scripts headless, each on a fresh profile.
class ScenarioRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioRunTest, ScriptPasses) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-scenario-" + std::to_string(::getpid()) + "-" + GetParam());
    fs::remove_all(dir);
    app::Options o;
    o.profile = (dir / "profile.db").string();
    o.scene = "StoryOne_Levels";
    o.level = 1;
    o.script = std::string(LONGSHOT_SOURCE_DIR) + "/tests/app/scripts/" + GetParam();
    EXPECT_EQ(app::runHeadless(o), 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Story, ScenarioRunTest,
                         ::testing::Values("story_success.txt", "story_timeout.txt", "story_killshot.txt", "story_headshot.txt",
                                           "story_civilian.txt", "story_timeout_stays_failed.txt", "story_player_hit.txt"));

} // namespace
