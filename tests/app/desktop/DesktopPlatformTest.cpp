/*
 * Tests three desktop helpers: the check on which addresses may be opened, the launcher that hands
 * an address to another program, and the frame timing statistics. The launcher test runs real
 * child processes in a temporary directory and reads back what they wrote or what was logged. The
 * statistics tests feed in fixed times, so every expected figure can be worked out by hand.
 */
#include "app/desktop/DesktopPlatform.h"

#include "app/FrameStats.h"
#include "app/desktop/UrlOpener.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// The scheme matches in either case, but needs something after it, and a space or line break in
// the address refuses it.
TEST(DesktopPlatformTest, OnlyWebAddressesLeaveTheGame) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://store.example.com/apps/details?id=org.longshot.game", true},
        {"HTTP://example.com", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(app::DesktopPlatform::isWebAddress(c.url), c.ok) << c.url;
}

// Looks for the part anywhere in a captured line, so capture must be on before the message is
// logged.
bool logged(const std::string& part) {
    for (const std::string& line : engine::log::captured())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The address reaches the opener as one argument, byte for byte: shell syntax in it runs nothing.
// Failing to start the opener, or an opener that fails, is a log line.
TEST(UrlOpenerTest, TheAddressIsOneArgumentAndFailuresAreLogged) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("longshot-opener-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path opener = dir / "opener", seen = dir / "seen", pwned = dir / "pwned";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n";
    ::chmod(opener.c_str(), 0755);
    // If a shell expanded this, touch would create the pwned file; ${IFS} supplies the space
    // without one appearing in the address.
    const std::string url = "https://x.test/a;touch${IFS}" + pwned.string() + "&$(touch${IFS}" + pwned.string() + ")`id`";
    {
        app::UrlOpener o(opener.string());
        ASSERT_TRUE(o.open(url));
        // The script writes from its own process, so it must have ended before its file is read
        // below.
        o.reap(true);
    }
    std::stringstream got;
    got << std::ifstream(seen).rdbuf();
    EXPECT_EQ(got.str(), "1|" + url);
    EXPECT_FALSE(fs::exists(pwned));

    engine::Engine running; // log capture is the running engine's
    engine::log::setCapture(true);
    {
        app::UrlOpener missing((dir / "no-such-opener").string());
        EXPECT_FALSE(missing.open("https://x.test/"));
        EXPECT_TRUE(logged("could not open https://x.test/"));
        app::UrlOpener failing("false");
        // Opening succeeds because the program does start; its exit status 1 is known only once it
        // is reaped.
        EXPECT_TRUE(failing.open("https://y.test/"));
        failing.reap(true);
        EXPECT_TRUE(logged("could not open https://y.test/: false exited with status 1"));
    }
    fs::remove_all(dir);
}

TEST(FrameStatsTest, MeansWorstDrawCallsAndTriangles) {
    app::FrameStats s;
    // A frame's time is simulation plus drawing: 1 + 4 = 5 ms here and 3 + 12 = 15 ms next, so the
    // mean is 10 and the worst 15.
    s.add(0.001, 0.004, 10, 0.0, 0.0, {1000, 300});
    s.add(0.003, 0.012, 20, 0.0, 0.0, {2000, 100});
    EXPECT_EQ(s.frames(), 2u);
    EXPECT_NEAR(s.meanFrameMs(), 10.0, 1e-9);
    EXPECT_NEAR(s.worstFrameMs(), 15.0, 1e-9);
    EXPECT_NEAR(s.meanSimulationMs(), 2.0, 1e-9);
    EXPECT_NEAR(s.worstDrawingMs(), 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.meanDrawCalls(), 15.0);
    EXPECT_EQ(s.mostDrawCalls(), 20);
    EXPECT_NE(s.summary().find("15.0 draw calls"), std::string::npos);
    EXPECT_NE(s.summary().find("1500 triangles per frame in the cameras, 200 in the sun's pass"), std::string::npos);
    EXPECT_NE(s.simulationSummary().find("simulation 2000.0 us mean, 3000.0 us worst"), std::string::npos);
}

// The p95 ignores the one slow frame in twenty a stall makes; skipped frames count nowhere.
TEST(FrameStatsTest, SkipsTheStartAndGivesThePercentileAndCpu) {
    app::FrameStats s(3);
    for (int i = 0; i < 3; ++i) s.add(0.0, 5.0, 99, 9.0, 9.0, {5000, 5000}); // loading: left out
    // With the stall after them these make 20 frames of 1 to 19 ms and 2000 ms; the 19th in order
    // is the 95th percentile, 19 ms, while the worst still shows the stall.
    for (int i = 1; i <= 19; ++i) s.add(0.0, 0.001 * i, 10, 0.002, 0.001);
    s.add(0.0, 2.0, 10, 0.002, 0.001);
    EXPECT_EQ(s.frames(), 20u);
    EXPECT_NEAR(s.p95FrameMs(), 19.0, 1e-3);
    EXPECT_NEAR(s.worstFrameMs(), 2000.0, 1e-9);
    EXPECT_NEAR(s.meanCpuMs(), 2.0, 1e-9);
    EXPECT_NEAR(s.meanMainThreadCpuMs(), 1.0, 1e-9);
    EXPECT_NE(s.summary().find("CPU 2.00 ms per frame (1.00 ms on the main thread)"), std::string::npos);
    // The skipped frames' 99 draw calls and 5000 triangles would show up here if they were
    // counted.
    EXPECT_EQ(s.mostDrawCalls(), 10);
    EXPECT_EQ(s.meanCameraTriangles(), 0.0);
    // With no frames added the percentile is zero.
    EXPECT_EQ(app::FrameStats().p95FrameMs(), 0.0);
}

} // namespace
