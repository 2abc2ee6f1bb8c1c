/*
 * Checks how the shared pointer to the current mission is set and cleared, both by explicit calls
 * and by the destruction of the mission it points to.
 */
#include "kits/mission/MissionRequests.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Deriving from Component lets the engine own and destroy the mission, which the first test needs.
// The requests themselves do nothing.
class MissionObject : public Component, public kits::MissionRequests {
public:
    void LevelFailed() override {}
    void LevelFailed(float) override {}
    void LevelCompleted(float) override {}
};

using MissionRequestsTest = testsupport::EngineTest;

TEST_F(MissionRequestsTest, ADestroyedMissionIsNoLongerCurrent) {
    auto* mission = GameObject::create("GameStateManager")->addComponent<MissionObject>();
    kits::MissionRequests::setCurrent(mission);
    EXPECT_EQ(kits::MissionRequests::current(), mission);
    destroy(&mission->gameObject());
    // The tick lets the destruction take effect before current() is read.
    tick();
    EXPECT_EQ(kits::MissionRequests::current(), nullptr);
}

TEST_F(MissionRequestsTest, ClearingAnOlderMissionKeepsTheNewerOne) {
    auto* older = GameObject::create("a")->addComponent<MissionObject>();
    auto* newer = GameObject::create("b")->addComponent<MissionObject>();
    kits::MissionRequests::setCurrent(older);
    kits::MissionRequests::setCurrent(newer);
    // Clearing names the mission that is leaving and works only if that one is current. Otherwise
    // an old mission that shuts down late would unset its successor.
    kits::MissionRequests::clearCurrent(older);
    EXPECT_EQ(kits::MissionRequests::current(), newer);
    kits::MissionRequests::clearCurrent(newer);
    EXPECT_EQ(kits::MissionRequests::current(), nullptr);
}

} // namespace
