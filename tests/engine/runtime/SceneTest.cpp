/*
 * Switches between two small scenes and checks when the change happens and what survives it. The
 * fixture starts the engine in "First"; a load request then waits for the end of a frame, or for
 * permission when it is asynchronous.
 */
#include "engine/core/Component.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Holder : public Component {
public:
    // Static, so the count can still be read after the holder is destroyed with its scene.
    static inline int fired = 0;
    void Fire() { ++fired; }
    Routine wait() {
        co_await waitForSeconds(1.0);
        ++fired;
    }
};

class SceneTest : public testsupport::EngineTest {
protected:
    SceneTest() {
        Holder::fired = 0;
        // The list must be set before start, which enters its first entry. Positions count from
        // zero, so "Second" is 1.
        engine().scenes().setBuildList({
            {"First", [](World&) { GameObject::create("first-object")->addComponent<Holder>(); }},
            {"Second", [](World&) { GameObject::create("second-object"); }},
        });
        engine().start();
    }
};

TEST_F(SceneTest, SwitchHappensAtTheEndOfTheFrameAndEndsTheOldScene) {
    Holder* h = world().find("first-object")->getComponent<Holder>();
    // Two pending calls, due after 0.5 and 1 second. Neither may fire in the 2 seconds run after
    // the switch.
    h->invoke(&Holder::Fire, 0.5f);
    h->startCoroutine(h->wait());
    GameObject* kept = GameObject::create("kept");
    dontDestroyOnLoad(kept);
    Ref<GameObject> old(&h->gameObject()), keptRef(kept);

    engine().scenes().loadScene("Second");
    EXPECT_EQ(engine().scenes().activeScene().name, "First");
    tick();
    EXPECT_EQ(engine().scenes().activeScene().name, "Second");
    EXPECT_FALSE(old);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(world().find("second-object"), nullptr);
    runFor(2.0);
    EXPECT_EQ(Holder::fired, 0);
}

TEST_F(SceneTest, AsyncProgressHoldsAtExactlyPointNineWhileActivationWaits) {
    auto op = engine().scenes().loadSceneAsync(1);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    tick(10);
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine().scenes().activeScene().name, "First");
    op->allowSceneActivation = true;
    tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine().scenes().activeScene().name, "Second");
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithoutChangingAnything) {
    EXPECT_EQ(engine().scenes().loadSceneAsync("Nowhere"), nullptr);
    // The list has two entries, so 7 lies past its end.
    EXPECT_EQ(engine().scenes().loadSceneAsync(7), nullptr);
    engine().scenes().loadScene("Nowhere");
    tick();
    EXPECT_EQ(engine().scenes().activeScene().name, "First");
}

} // namespace
