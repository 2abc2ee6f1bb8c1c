/*
 * Runs the validator and the loader over good and bad content and checks both the result and the
 * exact messages. validateContent writes its report to a stream and returns 0 when there are no
 * errors and 1 otherwise; an empty list of paths means the whole content root. Tests that need
 * faulty files write them to a TempContent, so that the shared fixtures stay valid.
 */
#include "engine/content/Validator.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentLoader.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/engine/content/TempContent.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace engine;

namespace contenttest {
namespace {

class ValidatorTest : public ContentTest {};

TEST_F(ValidatorTest, TheFixtureContentIsClean) {
    std::ostringstream out;
    EXPECT_EQ(validateContent({}, out), 0) << out.str();
    EXPECT_NE(out.str().find("content files checked, no errors"), std::string::npos) << out.str();
}

TEST_F(ValidatorTest, EveryKindOfFileIsCheckedByWhereItLives) {
    TempContent temp;
    useRoot(temp.root());
    // Each of the four JSON files holds one error of its own kind. In the build list "Bad" exists
    // as a file, so only the entry at index 1, "Gone", is reported.
    const auto scene = temp.write("scenes/Bad.json", R"({"objects": [{"name": 5}]})");
    const auto list = temp.write("scenes/build.json", R"({"scenes": ["Bad", "Gone"]})");
    const auto level = temp.write("resources/Map 1/Missions/Level (1).json", R"({"objects": [{}, {}]})");
    const auto asset = temp.write("assets/GameData.json", R"({"type": "TestTable", "fields": {"price": true}})");
    // Not a JSON file, so it must not be counted: the summary below speaks of 4 files, not 5.
    temp.write("resources/readme.txt", "not content");
    std::ostringstream out;
    // Still 1 with four errors, so the result is a status and not a count.
    EXPECT_EQ(validateContent({}, out), 1);
    const std::string text = out.str();
    // Each message is searched for together with its line break, so extra text at its end would
    // fail the test as well.
    for (const std::string& line : {
             scene.generic_string() + ": /objects/0/name: expected string, got integer",
             list.generic_string() + ": /scenes/1: scene 'Gone' not found (expected " +
                 (temp.root() / "scenes/Gone.json").generic_string() + ")",
             level.generic_string() + ": /objects: a template holds exactly one top-level object (its root), found 2",
             asset.generic_string() + ": /fields/price: expected int, got bool",
         })
        EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\nin:\n" << text;
    EXPECT_NE(text.find("4 content files checked, 4 with errors, 4 errors"), std::string::npos) << text;
}

// Content is read only from inside the root: a link that leads out of it is refused when loading
// and when validating; a link that stays inside is followed.
TEST_F(ValidatorTest, LinksOutOfTheContentRootAreRefused) {
    TempContent temp, elsewhere;
    useRoot(temp.root());
    const std::string guard = R"({"objects": [{"name": "Guard"}]})";
    const auto away = elsewhere.write("Guard.json", guard);
    const auto real = temp.write("resources/Real.json", guard);
    // A valid build list and scene, so that the link is the only thing left to report.
    temp.write("scenes/build.json", R"({"scenes": ["First"]})");
    temp.write("scenes/First.json", R"({"objects": []})");
    std::filesystem::create_symlink(away, temp.root() / "resources/Away.json");
    std::filesystem::create_symlink(real, temp.root() / "resources/Near.json");

    ContentErrors errors;
    EXPECT_EQ(ContentLibrary::templateDocument("Away", errors), nullptr);
    // Must be an ASSERT, because the next line reads errors[0], which does not exist in an empty
    // list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("symbolic link leads out of the content root"), std::string::npos) << errors[0].format();
    errors.clear();
    EXPECT_NE(ContentLibrary::templateDocument("Near", errors), nullptr);
    EXPECT_TRUE(errors.empty());

    std::ostringstream out;
    EXPECT_EQ(validateContent({}, out), 1);
    EXPECT_NE(out.str().find("resources/Away.json: a symbolic link leads out of the content root"), std::string::npos)
        << out.str();
    // The colon matters: an error line starts with the file's path and a colon.
    EXPECT_EQ(out.str().find("Near.json:"), std::string::npos) << out.str();
}

TEST_F(ValidatorTest, NamedPathsAreCheckedAndMissingOnesReported) {
    std::ostringstream out;
    EXPECT_EQ(validateContent({(fixtureRoot() / "scenes/Bindings.json").string()}, out), 0) << out.str();
    std::ostringstream missing;
    EXPECT_EQ(validateContent({"no/such/file.json"}, missing), 1);
    EXPECT_NE(missing.str().find("no/such/file.json: no such file or folder"), std::string::npos) << missing.str();
}

// Inputs that once broke the loader or that probe its limits: each must fail cleanly.
TEST_F(ValidatorTest, MalformedDocumentsFailCleanlyAndBuildNothing) {
    // This folder lies under the fixture root, yet the run over the whole root is expected to
    // report no errors. The bad files are therefore checked only when the folder is named, as at
    // the end of this test.
    const auto folder = fixtureRoot() / "malformed";
    std::size_t files = 0;
    const std::size_t before = liveObjects();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        LoadResult result = ContentLoader::loadFile(entry.path(), world());
        EXPECT_FALSE(result.ok()) << entry.path();
        EXPECT_TRUE(result.roots.empty()) << entry.path();
    }
    // Guards against a folder that has been emptied, where the loop would pass without testing
    // anything.
    EXPECT_GT(files, 5u);
    EXPECT_EQ(liveObjects(), before);
    std::ostringstream out;
    EXPECT_EQ(validateContent({folder.string()}, out), 1);
}

TEST_F(ValidatorTest, DeepHierarchiesWithinTheLimitLoad) {
    // Wraps the leaf in 40 parents from the inside out. Each parent adds an object and an array,
    // so with the leaf and the outer document the JSON is 40 * 2 + 1 + 2 = 83 levels deep.
    std::string doc = R"({"name": "leaf"})";
    for (int i = 0; i < 40; ++i) doc = R"({"children": [)" + doc + "]}";
    LoadResult result = ContentLoader::loadText(R"({"objects": [)" + doc + "]}", "deep.json", world());
    // The message is built only on failure, so front() is not called on the empty error list of a
    // successful load.
    ASSERT_TRUE(result.ok()) << result.errors.front().format();
    EXPECT_NE(world().find("leaf"), nullptr);
}

} // namespace
} // namespace contenttest
