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

INSTANTIATE_TEST_SUITE_P(
    Story, ScenarioRunTest,
    ::testing::Values(
        Script{"story_success.txt"}, Script{"story_timeout.txt"}, Script{"story_killshot.txt"}, Script{"story_headshot.txt"},
        Script{"story_aimed_headshot.txt"}, Script{"story_civilian.txt"}, Script{"story_timeout_stays_failed.txt"},
        Script{"story_player_hit.txt"},
        Script{"story_back_key.txt", {"--scene", "StoryOne_Levels", "--level", "1", "--pref", "GDPRValue=int:2"}},
        Script{"objective_back_key.txt", {"--scene", "StoryOne_Levels", "--level", "1", "--pref", "GDPRValue=int:2"}},
        Script{"story_leg_shot.txt"},
        Script{"story_last_level.txt", {"--scene", "StoryOne_Levels", "--level", "25", "--pref", "LevelsOfStory_One=int:25"}},
        Script{"story_progress_out_of_range.txt",
               {"--scene", "StoryOne_Levels", "--level", "1", "--pref", "LevelsOfStory_One=int:-5"}},
        Script{"fightback_idle.txt", {"--scene", "StoryOne_Levels", "--level", "3"}}, Script{"controls_prompt_scope.txt"}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// The menus and what the mission screens lead to: the whole flow from the start-up, as a new
// player, and the rating prompt of the success screen.
INSTANTIATE_TEST_SUITE_P(Menus, ScenarioRunTest,
                         ::testing::Values(Script{"menus_flow.txt", {}}, Script{"story_rate_prompt.txt"},
                                           Script{"games_service.txt", {}}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// Advertising: the rewarded videos of every screen that offers one, with spots to show and
// without; consent and the app-open spot on return from the background.
INSTANTIATE_TEST_SUITE_P(
    Rewards, ScenarioRunTest,
    ::testing::Values(Script{"reward_videos.txt", {"--pref", "GDPRValue=int:2", "--setting", "adRewardedSeconds=2"}},
                      Script{"app_open_return.txt", {"--setting", "adRewardedSeconds=1"}},
                      Script{"reward_videos_no_fill.txt", {"--pref", "GDPRValue=int:2", "--setting", "adFillRate=0"}}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// The modes and the scripted rules of story one, each won and lost on its shipped level.
Script level(const char* file, const char* n) { return Script{file, {"--scene", "StoryOne_Levels", "--level", n}}; }
Script scene(const char* file, const char* name) { return Script{file, {"--scene", name}}; }

INSTANTIATE_TEST_SUITE_P(
    Modes, ScenarioRunTest,
    ::testing::Values(level("hostage_freed.txt", "2"), level("hostage_lost.txt", "2"), level("lookout_headshot.txt", "4"),
                      level("lookout_bodyshot.txt", "4"), level("driver_stopped.txt", "5"), level("driver_escapes.txt", "5"),
                      level("kiosk_car_cleared.txt", "6"), level("kiosk_gas_bottle.txt", "6"), level("car_blast.txt", "23"),
                      Script{"truck_blast.txt", {"--scene", "StoryTwo_Levels", "--level", "23"}},
                      level("courier_stopped.txt", "7"), level("courier_escapes.txt", "7"), level("police_saved.txt", "8"),
                      level("police_lost.txt", "8"), scene("survival_complete.txt", "Survival"),
                      scene("survival_health.txt", "Survival"), scene("pvp_complete.txt", "PVP"),
                      Script{"objective_back_survival.txt", {"--scene", "Survival", "--pref", "GDPRValue=int:2"}}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// Profile values and levels the game cannot play: each run must still reach a sound end (the
// sanitizer build aborts on the integer overflows these used to cause).
INSTANTIATE_TEST_SUITE_P(
    DamagedProfile, ScenarioRunTest,
    ::testing::Values(
        Script{"story_missing_level.txt", {"--scene", "StoryOne_Levels", "--pref", "CurrentLevelOfStoryOne=int:25"}},
        Script{"story_missing_level.txt", {"--scene", "StoryTwo_Levels", "--pref", "CurrentLevelOfStoryTwo=int:77"}},
        Script{"story_missing_level.txt", {"--scene", "StoryOne_Levels", "--pref", "CurrentLevelOfStoryOne=int:2147483647"}},
        Script{"story_missing_level.txt", {"--scene", "StoryThree_Levels", "--pref", "CurrentLevelOfStoryThree=int:-2147483648"}},
        Script{"story_progress_out_of_range.txt",
               {"--scene", "StoryOne_Levels", "--level", "1", "--pref", "LevelsOfStory_One=int:0"}},
        Script{"story_killshot.txt", {"--scene", "StoryOne_Levels", "--level", "1", "--pref", "CurrentlySelectedPlayer=int:99"}},
        Script{"story_killshot.txt", {"--scene", "StoryOne_Levels", "--level", "1", "--pref", "CurrentlySelectedPlayer=int:-1"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
