/*
 * Checks when delayed calls, coroutines and fixed steps run, and what stops them. A Timed
 * component counts its firings and logs the order of its callbacks, while the tests move the clock
 * with tick for single frames or runFor for a stretch of seconds. Delayed calls and game-time
 * waits follow the time scale, whereas real-time waits do not. Ending the owner clears both the
 * scheduler and the routine list.
 */
#include "engine/core/Component.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Timed : public Component {
public:
    int fired = 0;
    int ticks = 0;
    std::vector<std::string> steps;
    void Fire() { ++fired; }
    void Tick() {
        // Cancels the repeating call from inside that very call, so the scheduler has to cope with
        // an entry removed while it runs.
        if (++ticks == 3) cancelInvoke(&Timed::Tick);
    }
    void Update() override { steps.push_back("Update"); }
    void LateUpdate() override { steps.push_back("LateUpdate"); }
    void Mark() { steps.push_back("invoke"); }

    Routine gameWait(double seconds) {
        co_await waitForSeconds(seconds);
        ++fired;
    }
    Routine realWait(double seconds) {
        co_await waitForSecondsRealtime(seconds);
        ++fired;
    }
    Routine frames() {
        steps.push_back("routine-begin");
        co_await nextFrame();
        steps.push_back("routine");
    }
    Routine stopsItself() {
        // The body is not cut off here: it carries on to the co_await below, and that is where it
        // ends.
        stopAllCoroutines();
        co_await nextFrame();
        ++fired; // never reached
    }
};

class TimingTest : public testsupport::EngineTest {
protected:
    // Initialised after the base fixture, whose engine must exist before an object can be created.
    Timed* timed = GameObject::create("t")->addComponent<Timed>();
};

struct ScaleCase {
    float scale;
    double realSeconds;
    bool fires;
};

// A call due after 1 s of game time, against the time scale.
TEST_F(TimingTest, DelayedCallsAndGameWaitsFollowTheTimeScale) {
    // Due time is real seconds times scale: at 0.5, 1.95 s gives 0.975 s and is too early, while
    // 2.05 s gives 1.025 s and fires. At 1e-7 a whole minute adds only 0.000006 s.
    const ScaleCase cases[] = {{1.0f, 1.05, true}, {1.0f, 0.95, false}, {0.5f, 1.95, false},
                               {0.5f, 2.05, true}, {0.0f, 60.0, false}, {1e-7f, 60.0, false}};
    for (const ScaleCase& c : cases) {
        engine_ = std::make_unique<Engine>();
        // The component from the fixture belonged to the replaced engine, so the pointer has to be
        // set again before use.
        timed = GameObject::create("t")->addComponent<Timed>();
        Time::scale().setBase(c.scale);
        timed->invoke(&Timed::Fire, 1.0f);
        timed->startCoroutine(timed->gameWait(1.0));
        runFor(c.realSeconds);
        // Two, because the delayed call and the coroutine each add one to the same counter.
        EXPECT_EQ(timed->fired, c.fires ? 2 : 0) << "scale " << c.scale << " after " << c.realSeconds << " s";
        EXPECT_EQ(timed->isInvoking(&Timed::Fire), !c.fires);
    }
}

TEST_F(TimingTest, RealTimeWaitRunsWhileTheWorldStandsStill) {
    Time::scale().setBase(0.0f);
    timed->startCoroutine(timed->realWait(0.5));
    runFor(0.45);
    EXPECT_EQ(timed->fired, 0);
    runFor(0.1);
    EXPECT_EQ(timed->fired, 1);
    EXPECT_EQ(Time::time(), 0.0);
}

TEST_F(TimingTest, CancelAndRepeat) {
    timed->invoke(&Timed::Fire, 0.5f);
    EXPECT_TRUE(timed->isInvoking(&Timed::Fire));
    timed->cancelInvoke(&Timed::Fire);
    EXPECT_FALSE(timed->isInvoking(&Timed::Fire));
    timed->invokeRepeating(&Timed::Tick, 0.1f, 0.1f); // cancels itself on its third run
    runFor(2.0);
    EXPECT_EQ(timed->fired, 0);
    EXPECT_EQ(timed->ticks, 3);
    EXPECT_FALSE(timed->isInvoking());
}

TEST_F(TimingTest, CallScheduledAtZeroDelayWaitsForTheNextPass) {
    // Gets the component's first frame out of the way, so that the log cleared next holds one
    // ordinary frame only.
    tick(); // started
    timed->steps.clear();
    timed->invoke(&Timed::Mark, 0.0f);
    // A coroutine runs at once up to its first wait, inside startCoroutine, which is why
    // "routine-begin" is logged ahead of the frame's Update.
    timed->startCoroutine(timed->frames());
    tick();
    // Update, then delayed calls, then routines, then LateUpdate.
    EXPECT_EQ(timed->steps, (std::vector<std::string>{"routine-begin", "Update", "invoke", "routine", "LateUpdate"}));
}

TEST_F(TimingTest, DelayedCallsSurviveDeactivationButRoutinesStop) {
    timed->invoke(&Timed::Fire, 0.2f);
    timed->startCoroutine(timed->gameWait(0.2));
    timed->gameObject().setActive(false);
    runFor(0.5);
    EXPECT_EQ(timed->fired, 1); // the delayed call only
}

TEST_F(TimingTest, RoutineStoppingItselfEndsAtItsNextWait) {
    timed->startCoroutine(timed->stopsItself());
    runFor(0.5);
    EXPECT_EQ(timed->fired, 0);
    EXPECT_EQ(engine().routines().size(), 0u);
}

TEST_F(TimingTest, DestroyedOwnerTakesItsCallsAndRoutinesAlong) {
    timed->invoke(&Timed::Fire, 0.2f);
    timed->startCoroutine(timed->gameWait(0.2));
    destroy(&timed->gameObject());
    runFor(0.5);
    EXPECT_EQ(engine().scheduler().size(), 0u);
    EXPECT_EQ(engine().routines().size(), 0u);
}

TEST_F(TimingTest, FixedStepsAccumulateGameTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::create("c")->addComponent<Counter>();
    tick(1, 0.0);
    tick(10, 0.01); // 0.1 s at step 0.02: five steps
    EXPECT_EQ(c->steps, 5);
    Time::scale().setBase(0.0f);
    // Half a second of real time at scale 0 adds no game time, so no fixed step falls due. The
    // frames still count: 1 + 10 + 10 = 21.
    tick(10, 0.05);
    EXPECT_EQ(c->steps, 5);
    EXPECT_EQ(Time::frameCount(), 21u);
}

} // namespace
