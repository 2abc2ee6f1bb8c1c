/*
 * Checks that a build list registers scenes in the order written and that a faulty list is refused
 * with one located error. The first test runs the whole path from list to engine start to scene
 * change; the second parses texts alone and touches no engine state.
 */
#include "engine/content/BuildList.h"

#include "tests/engine/content/ContentTestTypes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace contenttest {
namespace {

class BuildListTest : public ContentTest {};

TEST_F(BuildListTest, ScenesLoadFromTheirDocumentsInBuildOrder) {
    std::string error;
    // The list must be loaded before the engine starts, since start opens the first scene in it.
    ASSERT_TRUE(loadBuildList(engine(), error)) << error;
    ASSERT_EQ(engine().scenes().sceneCountInBuildSettings(), 2);
    EXPECT_EQ(engine().scenes().buildIndexOf("Second"), 1);
    ASSERT_TRUE(engine().start());
    ASSERT_NE(world().find("First Camera"), nullptr);
    EXPECT_EQ(world().find("First Camera")->getComponent<Probe>()->label, "first");

    engine().scenes().loadScene("Second");
    // The scene change is checked after a tick: the old scene's objects are gone and the new ones
    // are present.
    tick();
    EXPECT_EQ(world().find("First Camera"), nullptr);
    EXPECT_NE(world().find("Second Light"), nullptr);
}

TEST_F(BuildListTest, BadListsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        std::string pointer;
        std::string message;
    };
    const Case cases[] = {
        {R"({"scenes": ["First", "Nowhere"]})", "/scenes/1", "scene 'Nowhere' not found"},
        {R"({"scenes": ["First", "First"]})", "/scenes/1", "scene 'First' is listed twice"},
        {R"({"scenes": ["../First"]})", "/scenes/0", "must not contain '.' or '..'"},
        {R"({"scenes": [3]})", "/scenes/0", "expected a scene name, got integer"},
        {R"({"scenes": []})", "/scenes", "expected a non-empty array of scene names"},
        {R"(["First"])", "", "expected a build list"},
    };
    // The pointer names the offending entry by zero-based index; for a duplicate that is the
    // second occurrence, /scenes/1.
    for (const Case& c : cases) {
        std::vector<std::string> names;
        ContentErrors errors;
        EXPECT_FALSE(BuildList::parse(c.text, "build.json", names, errors)) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].pointer, c.pointer) << c.text;
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
    }
}

} // namespace
} // namespace contenttest
