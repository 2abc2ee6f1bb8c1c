/*
 * Plays scripts through the headless game and checks which analytics events reach the log, in
 * order. The fixture's run method empties its directory, plays the script there, and turns each
 * log line into a short string; the tests compare that list with the events they expect.
 */
#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What the analytics sink beside a fresh profile holds after a headless run of a script under
// tests/app/scripts: "event level_index" (or the event alone) per line, in order.
class AnalyticsRunTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's directory.
    AnalyticsRunTest() : dir(fs::temp_directory_path() / ("longshot-analytics-run-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
    }
    ~AnalyticsRunTest() override { fs::remove_all(dir); }

    std::vector<std::string> run(const char* script, std::vector<std::string> args) {
        // A test may call run twice, so the profile and the log of the earlier run must go first.
        fs::remove_all(dir);
        for (const std::string& extra : {std::string("--profile"), (dir / "profile.db").string(), std::string("--script"),
                                         std::string(LONGSHOT_SOURCE_DIR) + "/tests/app/scripts/" + script})
            args.push_back(extra);
        const app::ParsedCommandLine parsed = app::parseCommandLine(args);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(app::runHeadless(parsed.options), 0);
        std::vector<std::string> events;
        // If no log was written, the stream reads no lines and the list comes back empty.
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json j = nlohmann::json::parse(line);
            std::string e = j["event"];
            // The index is stored as JSON text; a number here would make get throw.
            if (j["parameters"].contains("level_index")) e += " " + j["parameters"]["level_index"].get<std::string>();
            events.push_back(e);
        }
        return events;
    }
    fs::path dir;
};

const std::vector<std::string> kStoryOne = {"--scene", "StoryOne_Levels", "--level", "1"};

TEST_F(AnalyticsRunTest, AMissionStartedDirectlyRecordsItsStartAndItsEnd) {
    EXPECT_EQ(run("story_success.txt", kStoryOne),
              (std::vector<std::string>{"v35 Mode_1_level_Start 1", "v35 Mode_1_level_complete 1", "v35 Mode_1_level_Start 2"}));
    // Failed, then skipped: the skip completes the level.
    EXPECT_EQ(run("story_civilian.txt", kStoryOne),
              (std::vector<std::string>{"v35 Mode_1_level_Start 1", "v35 Mode_1_level_Fail 1", "v35 Mode_1_level_complete 1"}));
}

TEST_F(AnalyticsRunTest, MissionsEnteredFromTheMenusRecordTheirStartAndEnd) {
    EXPECT_EQ(run("menus_mission_ends.txt", {}),
              (std::vector<std::string>{"v35 Mode_1_level_Start 1", "v35 Mode_1_level_complete 1", "v35 Mode_1_level_Start 2",
                                        "v35 Mode_1_level_Fail 2"}));
}

TEST_F(AnalyticsRunTest, TheOffSettingRecordsNothing) {
    std::vector<std::string> args = kStoryOne;
    args.insert(args.end(), {"--setting", "analytics=off"});
    // The same script gives three events in the first test, so an empty list here comes from the
    // setting.
    EXPECT_TRUE(run("story_civilian.txt", args).empty());
    // An empty list could also come from an empty file, so the file's absence is checked too.
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

} // namespace
