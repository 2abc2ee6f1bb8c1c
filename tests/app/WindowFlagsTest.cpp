/*
 * Checks that the desktop flags reach the parsed options and that malformed or conflicting ones
 * are refused, without opening a window.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFlagsTest, ParsesTheDesktopFlags) {
    auto p =
        app::parseCommandLine({"--window", "--fullscreen", "--touch", "--screenshot", "shot.png", "--frames", "45", "--stats"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.options.mode, app::Options::Mode::Desktop);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_TRUE(p.options.touch);
    EXPECT_TRUE(p.options.stats);
    EXPECT_EQ(*p.options.screenshot, "shot.png");
    EXPECT_EQ(*p.options.frames, 45);
    // Without --window the display decides; the flags alone do not force a mode.
    EXPECT_EQ(app::parseCommandLine({"--stats"}).options.mode, app::Options::Mode::Auto);
    // Giving a skip count turns the statistics on by itself, without --stats.
    const auto skip = app::parseCommandLine({"--stats-skip", "60"});
    EXPECT_TRUE(skip.options.stats);
    EXPECT_EQ(skip.options.statsSkip, 60);

    // A flag is not taken as the missing file name of --screenshot, and desktop flags conflict
    // with --headless whether they come before or after it.
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot"},          {"--screenshot", "--frames"}, {"--headless", "--screenshot", "a.png"},
        {"--touch", "--headless"}, {"--fullscreen=yes"},         {"--stats-skip", "-1"},
        {"--stats-skip", "many"},
    };
    for (const auto& args : bad) {
        auto r = app::parseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos); // one line
    }
}

} // namespace
