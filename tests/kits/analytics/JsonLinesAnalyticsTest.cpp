/*
 * Checks the analytics sink by reading back from disk what it wrote. Every test works in a
 * temporary folder named after the process id, which the fixture empties before and after. Two
 * tests parse the output again as JSON through a shared helper, while the sink is still alive, so
 * a recorded event has to be on disk by the time record returns.
 */
#include "kits/analytics/JsonLinesAnalytics.h"

#include "engine/core/Log.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class JsonLinesAnalyticsTest : public testsupport::EngineTest {
protected:
    // The process id keeps test processes that run side by side apart. Removing the folder first
    // clears what an earlier process with the same id may have left.
    JsonLinesAnalyticsTest() : dir(fs::temp_directory_path() / ("longshot-analytics-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
    }
    ~JsonLinesAnalyticsTest() override { fs::remove_all(dir); }

    // parse throws on a line that is not valid JSON, so a half-written or blank line fails the
    // test that reads it.
    static std::vector<nlohmann::json> lines(const fs::path& file) {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    fs::path dir;
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneJsonLineInAFolderMadeForIt) {
    // The cap of 1 << 20 is 1,048,576 bytes, so two events cannot cause a rotation here.
    kits::JsonLinesAnalytics sink((dir / "sub" / "analytics.jsonl").string(), 1 << 20);
    sink.record("v35 Survival_Start", {{"", "100"}});
    sink.record("v35 Mode_1_level_Start", {{"level_index", "1"}});
    const auto got = lines(dir / "sub" / "analytics.jsonl");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["event"], "v35 Survival_Start");
    EXPECT_EQ(got[0]["parameters"][""], "100");
    EXPECT_EQ(got[1]["parameters"]["level_index"], "1");
    EXPECT_EQ(got[1]["time"].get<std::string>().size(), 20u); // 2024-05-01T10:00:00Z
}

// However many events, the file stays under its cap: the line that would pass it moves the file
// to ".1" (the older one goes) and starts it again.
TEST_F(JsonLinesAnalyticsTest, TheFileRotatesAtItsCap) {
    const std::string path = (dir / "analytics.jsonl").string();
    kits::JsonLinesAnalytics sink(path, 1000);
    for (int i = 0; i < 100; ++i) sink.record("v35 Mode_1_level_Start", {{"level_index", std::to_string(i)}});
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(kits::JsonLinesAnalytics::rotatedPath(path)), 1000u);
    const auto newest = lines(path);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back()["parameters"]["level_index"], "99");
    const auto older = lines(kits::JsonLinesAnalytics::rotatedPath(path));
    // The indices must run on across the two files: if the rotated file ends with 89, the current
    // one has to begin with 90. A gap would mean that rotating lost an event.
    EXPECT_EQ(std::stoi(older.back()["parameters"]["level_index"].get<std::string>()) + 1,
              std::stoi(newest.front()["parameters"]["level_index"].get<std::string>()));
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileCostsTheEventAndOneWarning) {
    fs::create_directories(dir / "analytics.jsonl"); // a folder where the file should be
    engine::log::setCapture(true);
    kits::JsonLinesAnalytics sink((dir / "analytics.jsonl").string(), 1000);
    sink.record("v35 PVP_Start", {{"", "200"}});
    sink.record("v35 PVP_Start", {{"", "200"}});
    int warnings = 0;
    // The comparison adds 1 for a matching line and 0 otherwise.
    for (const std::string& line : engine::log::captured()) warnings += line.find("analytics: cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

} // namespace
