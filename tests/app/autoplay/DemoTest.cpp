#include "app/CommandLine.h"
#include "app/headless/HeadlessRunner.h"
#include "app/replay/Recording.h"
#include "app/replay/Replayer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The headless demo of `make run`, from a new player's first start: through the menus to story
// one's first level, won by the automatic player, and back to the main menu. Recorded, it replays.
TEST(DemoTest, ANewPlayerIsShownAMissionWonAndIsBackAtTheMenus) {
    const fs::path dir = fs::temp_directory_path() / ("longshot-demo-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::Options o;
    o.profile = (dir / "profile.db").string();
    o.record = (dir / "demo.rec").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::runHeadless(o), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("scene \"Menus\""), std::string::npos) << out;
    EXPECT_NE(out.find("Cash=275"), std::string::npos) << "the level's cash and its head-shot reward: " << out;

    std::ifstream in(*o.record);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto rec = app::parseRecording(text.str(), error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->startScene, 0) << "from the start-up scene";
    const app::ReplayResult r = app::replay(*rec);
    EXPECT_TRUE(r.matched) << r.difference;
    fs::remove_all(dir);
}

} // namespace
