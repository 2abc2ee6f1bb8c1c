/*
 * Checks how content paths become files and which ones are refused, in two stages.
 * ContentPaths::check judges the text of a path alone, while checkInside judges the file it leads
 * to, with links followed. Both answer with something that is empty when the path is accepted. The
 * root is one setting shared by the whole process, so tests that change it save it first and put
 * it back at the end.
 */
#include "engine/content/ContentPaths.h"

#include "tests/engine/content/TempContent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ContentPathsTest, OnlyPathsInsideTheRootAreAccepted) {
    struct Case {
        std::string path;
        bool ok;
    };
    // The last case gives its length, 11, because building a std::string from the bare literal
    // would stop at the zero byte and test "Level" instead.
    const Case cases[] = {
        {"Map 1/Missions/Level (3)", true},
        {"Map 2/Enviroment/Level (12)", true},
        {"GameData", true},
        {"..", false},
        {"../secret", false},
        {"Map 1/../../etc/passwd", false},
        {"Map 1/./Level", false},
        {"/etc/passwd", false},
        {"Map 1\\Level", false},
        {"Map 1//Level", false},
        {"Map 1/", false},
        {"", false},
        {std::string("Level\0.json", 11), false},
    };
    // An empty answer means accepted, so emptiness is compared with ok directly.
    for (const Case& c : cases) EXPECT_EQ(ContentPaths::check(c.path).empty(), c.ok) << c.path;
}

TEST(ContentPathsTest, FilesSitUnderTheirFolderOfTheRoot) {
    // The restore at the end is reached even when a check fails, since EXPECT carries on. An
    // ASSERT here would return early and leave the later tests with this root.
    const auto saved = ContentPaths::root();
    ContentPaths::setRoot("/data/content");
    EXPECT_EQ(ContentPaths::resourceFile("Map 1/Missions/Level (3)").generic_string(),
              "/data/content/resources/Map 1/Missions/Level (3).json");
    EXPECT_EQ(ContentPaths::assetFile("GameData").generic_string(), "/data/content/assets/GameData.json");
    EXPECT_EQ(ContentPaths::sceneFile("Menus").generic_string(), "/data/content/scenes/Menus.json");
    EXPECT_EQ(ContentPaths::buildListFile().generic_string(), "/data/content/scenes/build.json");
    ContentPaths::setRoot(saved);
}

// Links of every kind: relative and absolute, to files and to folders, staying in or leading out.
TEST(ContentPathsTest, OnlyFilesReachedInsideTheRootAreInside) {
    namespace fs = std::filesystem;
    // Two sibling folders: temp becomes the content root, and elsewhere stands for the world
    // outside it.
    contenttest::TempContent temp, elsewhere;
    const auto saved = ContentPaths::root();
    ContentPaths::setRoot(temp.root());
    const fs::path outside = elsewhere.write("Guard.json", "{}");
    // Written before the links because it also creates the resources folder they are placed in.
    temp.write("resources/Kit/Real.json", "{}");
    const fs::path res = temp.root() / "resources";
    // A relative link target is resolved from the folder that holds the link, so this one means
    // resources/Kit/Real.json.
    fs::create_symlink("Kit/Real.json", res / "RelativeIn.json");
    fs::create_symlink(res / "Kit/Real.json", res / "AbsoluteIn.json");
    fs::create_symlink("Kit", res / "FolderIn");
    fs::create_symlink(outside, res / "AbsoluteOut.json");
    // Climbs out of resources and out of the root, giving something like
    // ../../longshot-content-4321-1/Guard.json.
    fs::create_symlink(fs::relative(outside, res), res / "RelativeOut.json");
    // Here the link is a folder in the middle of the path. Guard.json itself is a plain file, so
    // looking at the last part alone would not reveal the way out.
    fs::create_symlink(elsewhere.root(), res / "FolderOut");
    struct Case {
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        {"Kit/Real", true},      {"RelativeIn", true},   {"AbsoluteIn", true},
        {"FolderIn/Real", true}, {"Missing", true}, // reported as not found by the reader
        {"AbsoluteOut", false},  {"RelativeOut", false}, {"FolderOut/Guard", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentPaths::checkInside(ContentPaths::resourceFile(c.path)).empty(), c.inside) << c.path;
    // A root given with a trailing separator, and as a relative path, reads the same.
    ContentPaths::setRoot(temp.root().string() + "/");
    EXPECT_TRUE(ContentPaths::checkInside(ContentPaths::resourceFile("Kit/Real")).empty());
    EXPECT_FALSE(ContentPaths::checkInside(ContentPaths::resourceFile("RelativeOut")).empty());
    // Relative to the working directory of the test run.
    ContentPaths::setRoot(fs::relative(temp.root()));
    EXPECT_TRUE(ContentPaths::checkInside(ContentPaths::resourceFile("Kit/Real")).empty());
    EXPECT_FALSE(ContentPaths::checkInside(ContentPaths::resourceFile("FolderOut/Guard")).empty());
    ContentPaths::setRoot(saved);
}

} // namespace
