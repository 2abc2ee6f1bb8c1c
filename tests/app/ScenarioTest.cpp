/*
 * Tests the script parser alone, with no game running: text goes in, and steps or error messages
 * come out. One test reads a script of valid lines and checks the resulting steps by position, the
 * other feeds in one bad line at a time and expects one numbered error for it. Kinds of action and
 * check are looked up by name through findAction and findCheck, so the expectations do not depend
 * on how those are numbered.
 */
#include "app/scenario/ScenarioActions.h"
#include "app/scenario/ScenarioScript.h"

#include <gtest/gtest.h>

namespace {

using Step = app::ScenarioStep;

TEST(ScenarioTest, ParsesEveryFormOfStep) {
    auto parsed = app::parseScenario("# comment\n"
                                     "at 1.5 press Fire1\n"
                                     "at real 2 hold LeftShift   # trailing comment\n"
                                     "frame 30 axis \"Mouse X\" -0.5\n"
                                     "after 2 frames call Canvas/Pause GameStateManager PauseGame\n"
                                     "at 3 call Level LevelManager SetCash int:30\n"
                                     "at 3 pref string PlayerName \"Ada Lovelace\"\n"
                                     "at 4 expect text Timer \"04:58\"\n"
                                     "at 4 expect timescale 1e-7\n"
                                     "at 4 expect never active LevelCompletedScreen\n"
                                     "at 4 expect count log \"cam\" 2\n"
                                     "at 4 expect field PlayerB PlayerHealth health 90 within 0.5\n"
                                     "at 4 wait until active FailScreen timeout 3\n"
                                     "at 4 timescale 0.5\n"
                                     "at 4 background\n"
                                     "at 5 aim \"Bomb Maker\" body timeout 2\n"
                                     "\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    const auto& s = parsed.scenario.steps;
    // The script has 17 lines, but the comment line and the blank one yield no step. Step i
    // therefore comes from line i + 2, and a line inserted in the script shifts the indexes below.
    ASSERT_EQ(s.size(), 15u);
    EXPECT_EQ(s[0].when, Step::When::GameTime);
    EXPECT_EQ(s[1].when, Step::When::RealTime);
    // Quotes group words and are then dropped, and the trailing number goes to `argument` as a
    // float.
    EXPECT_EQ(s[2].words[0], "Mouse X");
    EXPECT_EQ(std::get<float>(s[2].argument), -0.5f);
    EXPECT_EQ(s[3].when, Step::When::AfterFrames);
    EXPECT_EQ(std::get<int>(s[4].argument), 30);
    EXPECT_EQ(s[5].words[1], "Ada Lovelace");
    EXPECT_EQ(s[6].check.words[1], "04:58");
    EXPECT_EQ(std::get<float>(s[7].check.expected), 1e-7f);
    // `over` holds how the check is judged, while the check itself is the same one a plain `expect
    // active` uses.
    EXPECT_EQ(s[8].over, Step::Over::Never);
    EXPECT_EQ(s[8].check.kind, app::findCheck("active"));
    EXPECT_EQ(s[9].over, Step::Over::Count);
    EXPECT_EQ(s[9].count, 2);
    // The `within 0.5` part moves to `tolerance` and leaves the words, while the expected 90 stays
    // as text.
    EXPECT_EQ(s[10].check.words, (std::vector<std::string>{"PlayerB", "PlayerHealth", "health", "90"}));
    EXPECT_EQ(s[10].check.tolerance, 0.5);
    EXPECT_EQ(s[11].over, Step::Over::Until);
    EXPECT_EQ(s[11].timeout, 3.0);
    // The word timescale names both a check, as in step 7, and an action, as here.
    EXPECT_EQ(s[12].action, app::findAction("timescale"));
    EXPECT_EQ(s[13].line, 15);
    EXPECT_EQ(s[14].words, (std::vector<std::string>{"Bomb Maker", "body"}));
    EXPECT_EQ(s[14].timeout, 2.0);
}

// Numbers the game cannot hold are refused when the script is read, not when the step runs.
TEST(ScenarioTest, MalformedLinesAreReportedWithTheirNumbers) {
    // Unquoted, Bomb Maker is two words, and the second is not accepted after the target, just as
    // `leg` is not.
    const char* bad[] = {"press Fire1",
                         "at soon press Fire1",
                         "at 1",
                         "at 1 jump",
                         "at 1 expect colour x",
                         "at 1 pref int Cash lots",
                         "at 1 pref int Cash 2147483648",
                         "at 1 pref float Sensitivity 1e39",
                         "at 1 expect pref float Sensitivity 1e39",
                         "at 1 expect timescale 1e39",
                         "at 1 timescale -1",
                         "at 1 axis Horizontal 1e39",
                         "at 1 call A B C float:1e39",
                         "at 1 expect text \"unterminated",
                         "after 2 press Fire1",
                         "at 1 call A B C float:x",
                         "at 1 expect count active Flash",
                         "at 1 expect never",
                         "at 1 expect field A B C",
                         "at 1 expect field A B C 1 within -1",
                         "at 1 wait for active X",
                         "at 1 wait until active X timeout soon",
                         "at 1 background now",
                         "at 1 aim",
                         "at 1 aim Bomb Maker",
                         "at 1 aim A timeout soon",
                         "at 1 aim A leg"};
    for (const char* line : bad) {
        auto parsed = app::parseScenario(std::string("at 0 quit\n") + line + "\n");
        // Exactly one error: a bad line must not set off further messages. The assertion also
        // guards the errors[0] below.
        ASSERT_EQ(parsed.errors.size(), 1u) << line;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(parsed.errors[0].rfind("line 2: ", 0), 0u) << parsed.errors[0];
    }
}

} // namespace
