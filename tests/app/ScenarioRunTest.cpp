#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A script under tests/app/scripts and the command line it is played with (on a fresh profile).
struct Script {
    const char* file;
    std::vector<std::string> args = {"--scene", "StoryOne_Levels", "--level", "1"};
};

void PrintTo(const Script& s, std::ostream* out) { *out << s.file; }

class ScenarioRunTest : public ::testing::TestWithParam<Script> {};

TEST_P(ScenarioRunTest, ScriptPasses) {
    const Script& s = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("longshot-scenario-" + std::to_string(::getpid()) + "-" + s.file);
    fs::remove_all(dir);
    std::vector<std::string> args = s.args;
    for (const std::string& extra : {std::string("--profile"), (dir / "profile.db").string(), std::string("--script"),
                                     std::string(LONGSHOT_SOURCE_DIR) + "/tests/app/scripts/" + s.file})
        args.push_back(extra);
    const app::ParsedCommandLine parsed = app::parseCommandLine(args);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(app::runHeadless(parsed.options), 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Story, ScenarioRunTest,
                         ::testing::Values(Script{"story_success.txt"}, Script{"story_timeout.txt"}, Script{"story_killshot.txt"},
                                           Script{"story_headshot.txt"}, Script{"story_civilian.txt"},
                                           Script{"story_timeout_stays_failed.txt"}, Script{"story_player_hit.txt"},
                                           Script{"story_back_key.txt"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

} // namespace
