#include "engine/content/ContentPaths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ContentPathsTest, OnlyPathsInsideTheRootAreAccepted) {
    struct Case {
        std::string path;
        bool ok;
    };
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
    for (const Case& c : cases) EXPECT_EQ(ContentPaths::check(c.path).empty(), c.ok) << c.path;
}

TEST(ContentPathsTest, FilesSitUnderTheirFolderOfTheRoot) {
    const auto saved = ContentPaths::root();
    ContentPaths::setRoot("/data/content");
    EXPECT_EQ(ContentPaths::resourceFile("Map 1/Missions/Level (3)").generic_string(),
              "/data/content/resources/Map 1/Missions/Level (3).json");
    EXPECT_EQ(ContentPaths::assetFile("GameData").generic_string(), "/data/content/assets/GameData.json");
    EXPECT_EQ(ContentPaths::sceneFile("Menus").generic_string(), "/data/content/scenes/Menus.json");
    EXPECT_EQ(ContentPaths::buildListFile().generic_string(), "/data/content/scenes/build.json");
    ContentPaths::setRoot(saved);
}

} // namespace
