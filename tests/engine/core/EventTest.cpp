/*
 * Tests the two ways of notifying components, subscribed events and messages sent by name, and the
 * random number generator. Events hold member functions or lambdas and must cope with listeners
 * that are destroyed or removed, even in the middle of a raise. Messages find their receivers
 * through operations registered with the reflection registry.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    int heard = 0;
    float damage = 0;
    void Hear() { ++heard; }
    void TakeDamage(float amount) { damage += amount; }
};
// Only TakeDamage needs a registered name, because messages look it up by text. Hear is subscribed
// through its member pointer.
LONGSHOT_COMPONENT(Listener) { type.op("TakeDamage", &Listener::TakeDamage); }

class EventTest : public testsupport::EngineTest {};

TEST_F(EventTest, SubscribeUnsubscribeAndDestroyedListeners) {
    Event<> event;
    auto* a = GameObject::create("a")->addComponent<Listener>();
    auto* b = GameObject::create("b")->addComponent<Listener>();
    event.subscribe(a, &Listener::Hear);
    event.subscribe(b, &Listener::Hear);
    event.invoke();
    // From here on a hears nothing more, so its count stays at 1 from the first raise.
    event.unsubscribe(a, &Listener::Hear);
    event.invoke();
    destroy(&b->gameObject());
    tick();
    event.invoke(); // b is gone: skipped and dropped, not called
    EXPECT_EQ(a->heard, 1);
    // Empty because a was unsubscribed and b was dropped during the last raise.
    EXPECT_FALSE(event.hasListeners());
}

TEST_F(EventTest, ListenerRemovedDuringRaiseIsNotCalled) {
    Event<> event;
    int second = 0;
    Event<>::Id secondId = 0;
    // The lambda captures secondId by reference. It is still 0 here but holds the real id by the
    // time the event is raised, so the first listener removes the second before its turn.
    event.subscribe([&] { event.unsubscribe(secondId); });
    secondId = event.subscribe([&] { ++second; });
    event.invoke();
    EXPECT_EQ(second, 0);
}

TEST_F(EventTest, MessageByNameReachesEveryRegisteredReceiver) {
    GameObject* go = GameObject::create("target");
    auto* first = go->addComponent<Listener>();
    auto* second = go->addComponent<Listener>();
    go->sendMessage("TakeDamage", 2.5f);
    // No component registers this name, and sending it must simply have no effect.
    go->sendMessage("Unknown");
    EXPECT_EQ(first->damage, 2.5f);
    EXPECT_EQ(second->damage, 2.5f);
    // Messages do not reach an inactive object, so the damage stays at 2.5 instead of rising to
    // 3.5.
    go->setActive(false);
    go->sendMessage("TakeDamage", 1.0f);
    EXPECT_EQ(first->damage, 2.5f);
}

TEST_F(EventTest, RandomRangesAndSeeds) {
    RandomGenerator g(7);
    bool sawZero = false, sawTwo = false;
    for (int i = 0; i < 1000; ++i) {
        int v = g.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3); // upper bound excluded
        sawZero |= v == 0;
        sawTwo |= v == 2;
        // Unlike the integer range, the float range may return its upper bound.
        float f = g.range(2.5f, 3.0f);
        ASSERT_GE(f, 2.5f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawZero && sawTwo);
    // An empty integer range yields its lower bound.
    EXPECT_EQ(g.range(5, 5), 5);
    // Equal seeds must give equal sequences, so that a run can be repeated.
    RandomGenerator x(42), y(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(x.range(0, 1000000), y.range(0, 1000000));
}

} // namespace
