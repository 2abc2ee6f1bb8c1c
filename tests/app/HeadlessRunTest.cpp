/*
 * Plays the game without a window and checks what a run leaves behind: options are parsed or
 * filled in by hand, runHeadless plays them against a throwaway SQLite profile, and most run tests
 * then reopen that profile to read its keys. The CommandLineTest cases stop after parsing and
 * start no game. Parse problems come back as text in `error`, run outcomes as a status number, so
 * tests that parse first assert an empty error. Directory names carry the process id, which keeps
 * test processes running side by side out of each other's profiles.
 */
#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/headless/HeadlessRunner.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Both starts use the same options and the same profile file, so the second one finds the keys the
// first one wrote. First-run setup that repeated itself would show up as changed values in the
// store.
TEST(HeadlessRunTest, SecondStartReadsTheFirstRunProfileBack) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-headless-" + std::to_string(::getpid()));
    // A failed ASSERT returns before the cleanup at the end, so an earlier process with the same
    // id may have left a profile here. Wiping it first guarantees a real first run; removing a
    // missing path is not an error.
    fs::remove_all(dir);
    app::Options o;
    o.profile = (dir / "profile.db").string();
    o.seconds = 4.0;
    ASSERT_EQ(app::runHeadless(o), 0);
    ASSERT_EQ(app::runHeadless(o), 0);
    auto store = engine::SqlitePreferenceStore::open(*o.profile);
    EXPECT_EQ(store->getInt("Cash"), 100); // the first-run cash was added once
    EXPECT_EQ(store->getInt("Next"), 0);
    EXPECT_EQ(store->getInt("FirstRun"), 3);
    fs::remove_all(dir);
}

// A mission started directly waits on its objective screen with game time held still; the
// default run still ends, on the clock of the run.
TEST(HeadlessRunTest, ADirectMissionRunEndsByItself) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-direct-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Neither --frames nor --seconds is given, so the default limit has to stop the run. If it did
    // not, this test would hang rather than fail.
    auto parsed = app::parseCommandLine({"--scene", "StoryOne_Levels", "--profile", (dir / "profile.db").string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(app::runHeadless(parsed.options), 0);
    fs::remove_all(dir);
}

// --setting names one of the shipped settings: a mistyped key is refused, not ignored.
TEST(CommandLineTest, SettingsMustBeShippedOnes) {
    // The refused entries differ from a known key by one dropped letter and by the case of the
    // first letter, so keys must match exactly, case included.
    const std::pair<const char*, bool> cases[] = {
        {"adFillRate=0", true}, {"analytics=off", true}, {"applicationIdentifier=org.example", true},
        {"adFilRate=0", false}, {"AdFillRate=0", false},
    };
    for (auto [setting, known] : cases) {
        auto parsed = app::parseCommandLine({"--setting", setting});
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        // Parsing accepts an unknown key without an error; unknownSetting is the separate step
        // that reports it, and it returns empty when the key is known.
        EXPECT_EQ(app::unknownSetting(parsed.options).empty(), known) << setting;
    }
}

TEST(CommandLineTest, FlagsAndErrors) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Numbers must fill the whole word and fit their type: 12x has a tail, 2147483648 is one above
    // the largest int, 99999999999 is beyond 32 bits, and 1e39 is above the largest float, about
    // 3.4e38. An empty string value is accepted, but an empty key is not.
    const Case cases[] = {
        {{"--headless", "--frames", "10", "--seed", "7", "--profile", "p.db"}, true},
        {{"--seconds", "2.5"}, true},
        {{"--frames"}, false},
        {{"--frames", "-1"}, false},
        {{"--frames", "12x"}, false},
        {{"--seconds", "nan"}, false},
        {{"--seed", "99999999999"}, false},
        {{"--what"}, false},
        {{"validate", "a.json"}, true},
        {{"--pref", "Cash=int:5000", "--pref", "PlayerName=string:Ada Lovelace", "--pref", "Sensitivity=float:2.5"}, true},
        {{"--pref", "Name=string:"}, true},
        {{"--pref"}, false},
        {{"--pref", "Cash"}, false},
        {{"--pref", "Cash=5000"}, false},
        {{"--pref", "=int:3"}, false},
        {{"--pref", "Cash=int:2147483648"}, false},
        {{"--pref", "Cash=int:1.5"}, false},
        {{"--pref", "Sensitivity=float:1e39"}, false},
        {{"--pref", "Sensitivity=float:nan"}, false},
        {{"--pref", "Cash=long:3"}, false},
        {{"--autoplay", "win", "--all"}, true},
        {{"--autoplay", "lose", "--scene", "StoryTwo_Levels", "--level", "2", "--record", "r.rec"}, true},
        {{"--autoplay", "draw", "--all"}, false},
        {{"--autoplay", "win"}, false},                               // which level?
        {{"--autoplay", "win", "--all", "--scene", "PVP"}, false},    // both
        {{"--autoplay", "win", "--all", "--window"}, false},          // headless only
        {{"--autoplay", "win", "--all", "--record", "r.rec"}, false}, // one run a recording
        {{"--all"}, false},
        {{"--record", "r.rec", "--scene", "StoryOne_Levels"}, true},
        {{"--record"}, false},
        {{"--replay", "r.rec"}, true},
        {{"--replay", "r.rec", "--scene", "StoryOne_Levels"}, false}, // the recording says where
        {{"--replay", "r.rec", "--record", "s.rec"}, false},
    };
    for (const Case& c : cases) {
        auto parsed = app::parseCommandLine(c.args);
        // The failure message prints args[0], so each case needs at least one argument.
        EXPECT_EQ(parsed.error.empty(), c.ok) << c.args[0] << ": " << parsed.error;
    }
    // The table shows only that flags are accepted; this parse checks that their values reach the
    // options.
    auto parsed = app::parseCommandLine({"--frames", "10", "--seed", "7"});
    EXPECT_EQ(*parsed.options.frames, 10);
    EXPECT_EQ(parsed.options.seed, 7u);
}

// --pref values are written after --scene's own first-run profile, before the scene loads.
TEST(HeadlessRunTest, PrefsAreWrittenBeforeTheFirstSceneLoads) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-prefs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto parsed =
        app::parseCommandLine({"--scene", "StoryOne_Levels", "--pref", "Cash=int:5000", "--pref",
                               "PlayerName=string:Ada Lovelace", "--frames", "2", "--profile", (dir / "profile.db").string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(app::runHeadless(parsed.options), 0);
    auto store = engine::SqlitePreferenceStore::open((dir / "profile.db").string());
    // Exactly 5000 means the given value replaced the first-run one. First-run cash added on top
    // would give a larger sum.
    EXPECT_EQ(store->getInt("Cash"), 5000);
    EXPECT_EQ(store->getString("PlayerName"), "Ada Lovelace");
    fs::remove_all(dir);
}

// Runs that cannot do what they were asked are refused (status 2) and leave the profile alone.
TEST(HeadlessRunTest, ImpossibleRunsAreRefused) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-refused-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The folder has to exist, so that the script case is refused for being a folder and not for a
    // missing path.
    fs::create_directories(dir / "scripts");
    const std::string profile = (dir / "profile.db").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"a level beyond story one's", {"--scene", "StoryOne_Levels", "--level", "999"}},
        {"a level beyond story three's", {"--scene", "StoryThree_Levels", "--level", "6"}},
        {"a folder as the script", {"--script", (dir / "scripts").string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // The frame limit keeps a run that is wrongly accepted short, so it fails on its status
        // soon.
        for (const char* extra : {"--frames", "30", "--profile"}) args.emplace_back(extra);
        args.push_back(profile);
        auto parsed = app::parseCommandLine(args);
        // These command lines are well formed; the refusal has to come from runHeadless, which
        // looks at the levels and the script path.
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(app::runHeadless(parsed.options), 2);
        // The cases share one profile that is not wiped between them, so a key written by one case
        // would also fail the later ones. SCOPED_TRACE names the case at hand, and the first one
        // reported is where to look.
        auto store = engine::SqlitePreferenceStore::open(profile);
        EXPECT_FALSE(store->hasKey("Map")) << "nothing was played or saved";
        EXPECT_FALSE(store->hasKey("CurrentLevelOfStoryOne"));
    }
    fs::remove_all(dir);
}

} // namespace
