/*
 * Validates the game's shipped content, then proves that the validation notices damage. For each
 * kind of damage the shipped tree is copied to a temporary directory, one thing in it is broken,
 * and the report must contain a line that names the file and the reason. The helper validate runs
 * the validator on a given root, and edit changes a document by regular expression.
 */
#include "engine/content/ContentPaths.h"
#include "engine/content/Validator.h"
#include "game/mission/CampaignContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// LONGSHOT_SOURCE_DIR has to be defined by the build, so the tests find the content whatever
// directory they run from.
const fs::path kShipped = fs::path(LONGSHOT_SOURCE_DIR) / "content";

// Validates the content root `root` as `longshot validate` does; returns the report.
// A fresh engine each time, so no document or asset of another root is cached.
int validate(const fs::path& root, std::string& report) {
    // The content root is a shared setting, so the caller's is remembered and put back after the
    // run.
    const auto previous = engine::ContentPaths::root();
    engine::ContentPaths::setRoot(root);
    std::ostringstream out;
    const int status = engine::validateContent({}, out, game::campaignContent);
    engine::ContentPaths::setRoot(previous);
    report = out.str();
    return status;
}

// Every document the game ships must load: scenes, level content, templates, assets, settings,
// and every level the campaigns reach.
TEST(ShippedContentTest, EveryShippedDocumentValidates) {
    std::string report;
    EXPECT_EQ(validate(kShipped, report), 0) << report;
}

// Rewrites only the first match. The pattern must match and alter something, otherwise the test
// fails, so a case cannot go stale unnoticed when the shipped document changes. The replacement is
// a regex format string, in which a dollar sign has a special meaning.
void edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string before = text.str();
    const std::string after = std::regex_replace(before, std::regex(from), to, std::regex_constants::format_first_only);
    ASSERT_TRUE(before != after) << from << " not found in " << file;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // validation reads it.
    std::ofstream(file, std::ios::trunc) << after;
}

// Each kind of damage the game could not play with fails validation and names the file.
TEST(ShippedContentTest, DamagedContentFailsValidationNamingTheFile) {
    struct Case {
        const char* name;
        // A std::function and not a plain pointer, because the link case captures the path
        // outside.
        std::function<void(const fs::path& root)> damage;
        std::string file, message;
    };
    const fs::path outside = fs::temp_directory_path() / ("longshot-outside-" + std::to_string(::getpid()) + ".json");
    // The link target is a copy of a real level, so its content gives no reason to fail and only
    // its place outside the root does. The process id in the name keeps parallel runs apart.
    fs::copy_file(kShipped / "resources/Map 1/Missions/Level (1).json", outside, fs::copy_options::overwrite_existing);
    const std::vector<Case> cases{
        {"a level a campaign reaches is deleted",
         [](const fs::path& r) { fs::remove(r / "resources/Map 2/Missions/Level (2).json"); },
         "resources/Map 2/Missions/Level (2).json", "story two, level 2 loads it"},
        {"the build list is deleted", [](const fs::path& r) { fs::remove(r / "scenes/build.json"); }, "scenes/build.json",
         "build list not found"},
        {"a setting is not a string",
         [](const fs::path& r) { edit(r / "settings.json", R"("socialPage": "[^"]*")", R"("socialPage": 5)"); }, "settings.json",
         "/socialPage: expected a string"},
        {"an outside address that is not a web page",
         [](const fs::path& r) {
             edit(r / "settings.json", R"("videoChannel": "[^"]*")", R"("videoChannel": "file:///etc/passwd")");
         },
         "settings.json", "expected an http or https address"},
        {"a volume far below zero",
         [](const fs::path& r) { edit(r / "scenes/Menus.json", R"("volume": [0-9.]+)", R"("volume": -1e38)"); },
         "scenes/Menus.json", "volume: expected a number from -1e6 to 1e6"},
        {"a font size of two billion",
         [](const fs::path& r) { edit(r / "scenes/Menus.json", R"("fontSize": [0-9]+)", R"("fontSize": 2000000000)"); },
         "scenes/Menus.json", "fontSize: expected a number from 1 to 512"},
        {"a lifetime of 99999999999 seconds",
         [](const fs::path& r) {
             // Matches the shipped value 60 exactly; changing that value in the document means
             // changing this pattern too.
             edit(r / "resources/Characters/EnemyRagdoll.json", R"("DeadBodyLifeTime": 60)",
                  R"("DeadBodyLifeTime": 99999999999)");
         },
         "resources/Characters/EnemyRagdoll.json", "DeadBodyLifeTime: expected a number from -1e6 to 1e6"},
        {"a level that is a link out of the content root",
         [&](const fs::path& r) {
             const fs::path level = r / "resources/Map 1/Missions/Level (1).json";
             // The file has to go first, since create_symlink fails when the path already exists.
             fs::remove(level);
             fs::create_symlink(outside, level);
         },
         "resources/Map 1/Missions/Level (1).json", "symbolic link leads out of the content root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = fs::temp_directory_path() / ("longshot-damaged-" + std::to_string(::getpid()));
        // Clears leftovers of an earlier run, then copies afresh, so each case carries its own
        // damage and no other.
        fs::remove_all(root);
        fs::copy(kShipped, root, fs::copy_options::recursive);
        c.damage(root);
        std::string report;
        EXPECT_EQ(validate(root, report), 1) << report;
        // File and message must be on the same report line: the line starts with the full path and
        // a colon and contains the message further on. A message reported against another file
        // does not count.
        const std::string file = (root / c.file).generic_string();
        bool named = false;
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);)
            named = named || (line.starts_with(file + ":") && line.find(c.message) != std::string::npos);
        EXPECT_TRUE(named) << "no line for " << file << " saying '" << c.message << "' in:\n" << report;
        fs::remove_all(root);
    }
    fs::remove(outside);
}

} // namespace
