/*
 * Moves an object along short paths whose distances can be worked out by hand, and checks where it
 * stands, which way it faces and what it asks of the mission. The fixture publishes a recording
 * mission, and frames() advances time by 0.1 s a step, so ten frames at speed 1 cover 1 unit. The
 * mission and the path-end listener write to one journal, which shows the order of their calls as
 * well as their number. Paths and movers are built by two helpers; a move then begins through
 * startMove() or, with onStart set, by itself.
 */
#include "kits/path/PathMover.h"

#include "kits/mission/MissionRequests.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;
using kits::LoopType;
using kits::PathMover;
using kits::WaypointPath;

namespace {

// The journal outlives each test, so the fixture empties it before the next one starts.
std::vector<std::string> journal;

class RecordingMission : public kits::MissionRequests {
public:
    void LevelFailed() override { journal.push_back("failed now"); }
    // The cast drops the fraction to keep the entries short: 2.0 is written as "failed 2".
    void LevelFailed(float time) override { journal.push_back("failed " + std::to_string(static_cast<int>(time))); }
    void LevelCompleted(float time) override { journal.push_back("completed " + std::to_string(static_cast<int>(time))); }
};

class PathMoverTest : public testsupport::EngineTest {
protected:
    PathMoverTest() {
        journal.clear();
        kits::MissionRequests::instance = &mission;
    }
    // The mission is a member of the fixture, so the shared pointer must let go of it before it is
    // destroyed.
    ~PathMoverTest() override { kits::MissionRequests::instance.clear(&mission); }

    // A straight path along +X through the given distances; 10 frames of 0.1 s make a second.
    WaypointPath* makePath(std::vector<float> xs, LoopType loop = LoopType::None) {
        auto* path = GameObject::create("Path")->addComponent<WaypointPath>();
        for (float x : xs) path->points.push_back({x, 0, 0});
        path->loopType = loop;
        return path;
    }
    PathMover* makeMover(WaypointPath* path, float speed) {
        GameObject* go = GameObject::create("Walker");
        // The walker starts away from the paths used here, so a later position on the path shows
        // that the start placed it there.
        go->transform().setPosition({5, 5, 5});
        auto* mover = go->addComponent<PathMover>();
        mover->pathContainer = path;
        mover->speed = speed;
        return mover;
    }
    float x(PathMover* m) { return m->transform().position().x; }
    void frames(int n) { tick(n, 0.1); }

    RecordingMission mission;
};

TEST_F(PathMoverTest, StartPlacesAtTheStartPointAndMovesAtSpeedFacingTheNextWaypoint) {
    PathMover* m = makeMover(makePath({0, 10}), 2.0f);
    m->startMove();
    // The placement is checked before any frame has run, so startMove() has to do it itself.
    EXPECT_EQ(m->transform().position(), Vec3(0, 0, 0));
    frames(10);
    EXPECT_NEAR(x(m), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(m->transform().forward(), kRight), 1.0f, 1e-4f);
    EXPECT_TRUE(m->isMoving());
}

TEST_F(PathMoverTest, StopStaysAndIgnoresResumeWhilePauseResumesWhereItStood) {
    PathMover* m = makeMover(makePath({0, 10}), 1.0f);
    m->startMove();
    frames(10);
    m->stop();
    frames(10);
    EXPECT_NEAR(x(m), 1.0f, 1e-4f);
    m->resume();
    frames(10);
    EXPECT_NEAR(x(m), 1.0f, 1e-4f) << "a stopped move does not resume";

    // Starting again after a stop goes back to the first point. Ten frames lead to x = 1, the
    // pause holds it there, and ten more after resume give 2.
    m->startMove();
    frames(10);
    m->pause();
    frames(10);
    EXPECT_NEAR(x(m), 1.0f, 1e-4f);
    m->resume();
    frames(10);
    EXPECT_NEAR(x(m), 2.0f, 1e-4f);
}

TEST_F(PathMoverTest, SpeedChangeWhileMovingTakesEffectAtOnce) {
    PathMover* m = makeMover(makePath({0, 100}), 1.0f);
    m->startMove();
    frames(10);
    m->setSpeed(5.0f);
    frames(10);
    // One second at speed 1 and one at speed 5 make 1 + 5 = 6. The negative speed below counts as
    // zero and holds that position.
    EXPECT_NEAR(x(m), 6.0f, 1e-3f);
    m->setSpeed(-3.0f); // no running backwards
    frames(10);
    EXPECT_NEAR(x(m), 6.0f, 1e-3f);
}

TEST_F(PathMoverTest, PathEndRunsItsEventsThenRequestsAnImmediateFailureOnce) {
    PathMover* m = makeMover(makePath({0, 1, 2}, LoopType::Loop), 10.0f);
    m->levelFailOnEnd = true;
    m->pathEnd.addListener([] { journal.push_back("path end"); });
    m->startMove();
    frames(1); // 1 unit: reaches waypoint 1
    EXPECT_TRUE(journal.empty());
    frames(1); // waypoint 2, the last
    EXPECT_EQ(journal, (std::vector<std::string>{"path end", "failed now"}));
    // At 1 unit a frame, the way back to the start takes two frames and the way out two more. The
    // path-end event runs again on this lap, but the failure is not requested a second time.
    frames(4); // back round the loop to the end again
    EXPECT_EQ(journal, (std::vector<std::string>{"path end", "failed now", "path end"}));
}

TEST_F(PathMoverTest, PathWithoutLoopFinishesAtItsLastWaypoint) {
    // A single frame would cover 10 units of a path 1 unit long, so the mover has to stop at the
    // last point instead of running past it.
    PathMover* m = makeMover(makePath({0, 1}), 100.0f);
    m->startMove();
    frames(3);
    EXPECT_EQ(m->state(), PathMover::State::Finished);
    EXPECT_EQ(m->transform().position(), Vec3(1, 0, 0));
}

TEST_F(PathMoverTest, DisabledMoverStandsStillAndGoesOnWhenEnabled) {
    PathMover* m = makeMover(makePath({0, 10}), 1.0f);
    m->startMove();
    m->setEnabled(false);
    frames(10);
    EXPECT_NEAR(x(m), 0.0f, 1e-4f);
    m->setEnabled(true);
    frames(10);
    // The second spent disabled is not caught up: only the ten enabled frames count, which gives x
    // = 1.
    EXPECT_NEAR(x(m), 1.0f, 1e-4f);
}

TEST_F(PathMoverTest, DisabledBeforeItsFirstFrameStartsOnlyWhenEnabled) {
    PathMover* m = makeMover(makePath({0, 10}), 1.0f);
    m->onStart = true;
    m->setEnabled(false);
    frames(5);
    // onStart alone does not begin the move while the component is disabled. The state stays Idle,
    // and the start happens once it is enabled.
    EXPECT_EQ(m->state(), PathMover::State::Idle);
    m->setEnabled(true);
    frames(10);
    EXPECT_NEAR(x(m), 1.0f, 1e-4f);
}

TEST_F(PathMoverTest, WaypointEventsReachTheMissionHooksByName) {
    PathMover* m = makeMover(makePath({0, 1, 2}), 10.0f);
    kits::WaypointEvent atOne{1, {}};
    // An entry names its target, the operation and the argument. Here the mover is its own target,
    // and its hooks pass the call on to the mission.
    atOne.events.entries.push_back({Ref<Object>(m), "LevelComplete", 4.0f});
    kits::WaypointEvent atTwo{2, {}};
    atTwo.events.entries.push_back({Ref<Object>(m), "LevelFail", 2.0f});
    atTwo.events.entries.push_back({Ref<Object>(m), "LevelFail", 3.0f}); // the hook asks once
    m->events = {atOne, atTwo};
    m->startMove();
    frames(3);
    // A completion does not block a later failure, but the second failure is dropped, so the 3
    // never appears.
    EXPECT_EQ(journal, (std::vector<std::string>{"completed 4", "failed 2"}));
}

TEST_F(PathMoverTest, PingPongTurnsAroundAtEitherEnd) {
    PathMover* m = makeMover(makePath({0, 2}, LoopType::PingPong), 1.0f);
    m->startMove();
    // Three units on a path of length 2 mean a full run out and 1 unit back, so the walker is at x
    // = 1 and faces -X.
    frames(30); // 0 → 2 → 1
    EXPECT_NEAR(x(m), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(m->transform().forward(), -kRight), 1.0f, 1e-4f);
    frames(20); // → 0 → 1
    EXPECT_NEAR(x(m), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(m->transform().forward(), kRight), 1.0f, 1e-4f);
}

TEST_F(PathMoverTest, ChildWaypointsAreFollowedInOrder) {
    // The points list stays empty, so the path takes its waypoints from its child objects, in the
    // order they were added.
    auto* path = GameObject::create("Path")->addComponent<WaypointPath>();
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(0, 0, 3), Vec3(4, 0, 3)})
        GameObject::create("wp", &path->transform())->transform().setPosition(p);
    PathMover* m = makeMover(path, 1.0f);
    m->startMove();
    frames(50); // 3 units up +Z, then 2 along +X
    EXPECT_NEAR(glm::distance(m->transform().position(), Vec3(2, 0, 3)), 0.0f, 1e-3f);
}

TEST_F(PathMoverTest, WithoutPathOrMissionNothingBreaks) {
    PathMover* m = makeMover(nullptr, 1.0f);
    m->startMove();
    EXPECT_EQ(m->state(), PathMover::State::Idle);
    kits::MissionRequests::instance.clear(&mission);
    // With no current mission the request is dropped without an error.
    m->LevelFail(1.0f);
    EXPECT_TRUE(journal.empty());
}

} // namespace
