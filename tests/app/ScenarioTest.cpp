#include "app/headless/Scenario.h"

#include <gtest/gtest.h>

namespace {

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
                                     "\n");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    const auto& s = parsed.scenario.steps;
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].when, app::ScenarioStep::When::GameTime);
    EXPECT_EQ(s[1].when, app::ScenarioStep::When::RealTime);
    EXPECT_EQ(s[2].words[0], "Mouse X");
    EXPECT_EQ(std::get<float>(s[2].argument), -0.5f);
    EXPECT_EQ(s[3].when, app::ScenarioStep::When::AfterFrames);
    EXPECT_EQ(std::get<int>(s[4].argument), 30);
    EXPECT_EQ(s[5].words[1], "Ada Lovelace");
    EXPECT_EQ(s[6].words[1], "04:58");
    EXPECT_EQ(s[7].line, 9);
}

TEST(ScenarioTest, MalformedLinesAreReportedWithTheirNumbers) {
    const char* bad[] = {"press Fire1",
                         "at soon press Fire1",
                         "at 1",
                         "at 1 jump",
                         "at 1 expect colour x",
                         "at 1 pref int Cash lots",
                         "at 1 expect text \"unterminated",
                         "after 2 press Fire1",
                         "at 1 call A B C float:x"};
    for (const char* line : bad) {
        auto parsed = app::parseScenario(std::string("at 0 quit\n") + line + "\n");
        ASSERT_EQ(parsed.errors.size(), 1u) << line;
        EXPECT_EQ(parsed.errors[0].rfind("line 2: ", 0), 0u) << parsed.errors[0];
    }
}

} // namespace
