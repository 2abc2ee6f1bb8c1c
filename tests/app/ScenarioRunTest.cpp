#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Plays a script under tests/app/scripts headless on a fresh profile, from `scene` (level 1) or,
// without one, from the start-up as a new player.
int playScript(const std::string& name, std::optional<std::string> scene) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-scenario-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    app::Options o;
    o.profile = (dir / "profile.db").string();
    if (scene) {
        o.scene = *scene;
        o.level = 1;
    }
    o.script = std::string(LONGSHOT_SOURCE_DIR) + "/tests/app/scripts/" + name;
    const int status = app::runHeadless(o);
    fs::remove_all(dir);
    return status;
}

class ScenarioRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioRunTest, ScriptPasses) { EXPECT_EQ(playScript(GetParam(), "StoryOne_Levels"), 0); }

INSTANTIATE_TEST_SUITE_P(Story, ScenarioRunTest,
                         ::testing::Values("story_success.txt", "story_timeout.txt", "story_killshot.txt", "story_headshot.txt",
                                           "story_civilian.txt", "story_timeout_stays_failed.txt", "story_player_hit.txt"));

class StartUpScenarioTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StartUpScenarioTest, ScriptPasses) { EXPECT_EQ(playScript(GetParam(), std::nullopt), 0); }

INSTANTIATE_TEST_SUITE_P(Menus, StartUpScenarioTest, ::testing::Values("menus_flow.txt"));

} // namespace
