/*
 * Exercises the arbitration between a base time scale and requests that components make in their
 * own name. Whichever was set last, base or request, is in force, and when a request ends the next
 * newest word takes over. The tests change the scale through Time::scale() and read the outcome
 * through Time::timeScale(), and the last one checks that game time advances by it.
 */
#include "engine/runtime/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Effect : public Component {};

class TimeScaleTest : public testsupport::EngineTest {
protected:
    Effect* effect(const char* name) { return GameObject::create(name)->addComponent<Effect>(); }
    TimeScale& scale() { return Time::scale(); }
};

TEST_F(TimeScaleTest, TheNewestWordWinsAndAnEndedRequestHandsBack) {
    Effect* bulletCam = effect("BulletCamera");
    Effect* finalCam = effect("FinalCamera");
    scale().setBase(1.0f);
    scale().request(*bulletCam, 0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    scale().request(*finalCam, 0.4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    EXPECT_TRUE(scale().isNewest(*finalCam));
    scale().request(*bulletCam, 0.2f); // renewed: newest again
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    scale().release(*bulletCam);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    scale().release(*finalCam);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine().time().timeScale, 1.0f) << "what the frame and the scenario runner read";
}

TEST_F(TimeScaleTest, SettingTheBaseOutranksEarlierRequestsNotLaterOnes) {
    Effect* slow = effect("Slow");
    scale().request(*slow, 0.3f);
    // The base counts as the newest word here, yet the older request stays registered: it is only
    // outranked, and requesting again puts it back on top.
    scale().setBase(0.0f); // the pause screen
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(scale().hasRequest(*slow));
    EXPECT_FALSE(scale().isNewest(*slow));
    scale().request(*slow, 0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // Compared exactly, because a tiny scale must be kept as given and not flattened to zero.
    scale().setBase(1e-7f); // a result screen
    EXPECT_EQ(Time::timeScale(), 1e-7f);
    scale().setBase(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "clamped";
}

TEST_F(TimeScaleTest, ARequestEndsWhenItsOwnerIsDisabledOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(Effect&);
    };
    const Case cases[] = {
        {"object deactivated", [](Effect& e) { e.gameObject().setActive(false); }},
        {"component disabled", [](Effect& e) { e.setEnabled(false); }},
        {"destroyed", [](Effect& e) { destroy(&e.gameObject()); }},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps requests of the last one from being counted, and leaves
        // the earlier Effect pointers dead, so both are made anew.
        engine_ = std::make_unique<Engine>();
        Effect* older = effect("Older");
        Effect* newer = effect("Newer");
        tick();
        scale().request(*older, 0.5f);
        scale().request(*newer, 0.25f);
        c.end(*newer);
        tick();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << c.name;
        EXPECT_EQ(scale().requestCount(), 1u) << c.name;
    }
}

TEST_F(TimeScaleTest, GameTimeFollowsTheScaleInForce) {
    Effect* slow = effect("Slow");
    scale().request(*slow, 0.5f);
    const double before = Time::time();
    // 30 frames of 1/30 s make one real second, which at scale 0.5 is 0.5 s of game time.
    tick(30, 1.0 / 30.0);
    EXPECT_NEAR(Time::time() - before, 0.5, 1e-6);
}

} // namespace
