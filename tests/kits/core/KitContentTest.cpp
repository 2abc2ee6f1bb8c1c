/*
 * Writes small JSON templates into a temporary content root, instantiates them and checks that the
 * kit components in them work with the fields they were given. Each test writes its files before
 * the first instantiate call. The content root and library are shared by the process, so the
 * fixture points them at its own folder and sets them back afterwards. One test breaks a prop into
 * its replacement, the other runs a mover whose events refer to objects by id.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/mission/MissionRequests.h"
#include "kits/path/PathMover.h"
#include "kits/weapon/Breakable.h"
#include "support/EngineFixture.h"
#include "tests/engine/content/TempContent.h"

#include <vector>

using namespace engine;

namespace {

// Kit components as designers write them: bound from template documents and copied by the loader.
class KitContentTest : public testsupport::EngineTest {
protected:
    KitContentTest() { use(content.root()); }
    // The default root returns before the member content is destroyed, so later tests do not look
    // in this test's folder.
    ~KitContentTest() override { use(ContentPaths::defaultRoot()); }
    static void use(const std::filesystem::path& root) {
        ContentPaths::setRoot(root);
        // The library is emptied with every change of root, so that a template loaded from the old
        // root is not served for the new one.
        ContentLibrary::clear();
    }

    contenttest::TempContent content;
};

class CountingMission : public kits::MissionRequests {
public:
    std::vector<float> failures; // -1 for an immediate one
    void LevelFailed() override { failures.push_back(-1); }
    void LevelFailed(float time) override { failures.push_back(time); }
    void LevelCompleted(float) override {}
};

TEST_F(KitContentTest, BreakableCopiesItsBrokenVersionThroughTheLoader) {
    // This template gives no position, so the pieces can only be at (4, 0, 0) if they were placed
    // where the vase stood.
    content.write("resources/Props/VaseBroken.json", R"({"objects": [{"name": "Shards", "children": [{"name": "Shard"}]}]})");
    content.write("resources/Props/Vase.json", R"({"objects": [{"name": "Vase", "transform": {"position": [4, 0, 0]},
        "components": [{"type": "Breakable", "fields": {"brokenVersion": "Props/VaseBroken"}}]}]})");
    GameObject* vase = instantiate("Props/Vase");
    ASSERT_NE(vase, nullptr);
    auto* prop = vase->getComponent<kits::Breakable>();
    ASSERT_NE(prop, nullptr);
    prop->breakObject();
    ASSERT_NE(prop->pieces(), nullptr);
    EXPECT_EQ(prop->pieces()->name(), "Shards");
    EXPECT_EQ(prop->pieces()->transform().position(), Vec3(4, 0, 0));
    EXPECT_FALSE(vase->activeSelf());
}

TEST_F(KitContentTest, APathAndItsMoverWithWaypointEventsBindFromATemplate) {
    content.write("resources/Enemies/Runner.json", R"({"objects": [{"name": "Squad", "children": [
      {"name": "Path", "components": [{"type": "WaypointPath", "id": "wp",
        "fields": {"points": [[0, 0, 0], [0, 0, 1], [0, 0, 2]], "loopType": "None"}}]},
      {"name": "Runner", "components": [{"type": "PathMover", "id": "mover", "fields": {
        "pathContainer": {"ref": "wp"}, "onStart": true, "speed": 10, "levelFailOnEnd": true,
        "events": [{"waypoint": 1, "events": [{"target": {"ref": "mover"}, "operation": "LevelFail", "arg": {"float": 3}}]}]}}]}
    ]}]})");
    CountingMission mission;
    kits::MissionRequests::instance = &mission;
    ASSERT_NE(instantiate("Enemies/Runner"), nullptr);
    // Each frame covers 10 * 0.1 = 1 unit. The first reaches waypoint 1, whose event asks for a
    // failure after 3; the second reaches the end, which asks for an immediate one, stored as -1.
    tick(3, 0.1);
    // The mission is a local object, so the shared pointer has to be cleared before the test
    // returns.
    kits::MissionRequests::instance.clear(&mission);
    EXPECT_EQ(mission.failures, (std::vector<float>{3.0f, -1.0f}));
}

} // namespace
