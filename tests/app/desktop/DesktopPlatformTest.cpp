#include "app/desktop/DesktopPlatform.h"

#include "app/desktop/FrameStats.h"

#include <gtest/gtest.h>

namespace {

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

TEST(FrameStatsTest, MeansWorstAndDrawCalls) {
    app::FrameStats s;
    s.add(0.001, 0.004, 10);
    s.add(0.003, 0.012, 20);
    EXPECT_EQ(s.frames(), 2u);
    EXPECT_NEAR(s.meanFrameMs(), 10.0, 1e-9);
    EXPECT_NEAR(s.worstFrameMs(), 15.0, 1e-9);
    EXPECT_NEAR(s.meanSimulationMs(), 2.0, 1e-9);
    EXPECT_NEAR(s.worstDrawingMs(), 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.meanDrawCalls(), 15.0);
    EXPECT_EQ(s.mostDrawCalls(), 20);
    EXPECT_NE(s.summary().find("15.0 draw calls"), std::string::npos);
}

} // namespace
