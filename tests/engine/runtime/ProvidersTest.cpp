/*
 * Checks how long values that belong to an engine stay valid: providers reached through a static
 * Instance, objects the engine owns, and run statics. The tests end a lifetime by destroying a
 * component or object and ticking, or by replacing the fixture's engine, and then read through the
 * same static handle. The last test reads the handles with no engine at all.
 */
#include "engine/runtime/Providers.h"

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/runtime/RunStatics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Service {
public:
    virtual ~Service() = default;
    static inline Instance<Service> instance;
};

// A provider that is a component ends with its object, while Hook is a plain object whose life the
// engine does not manage.
class Controller : public Component, public Service {};

class Hook : public Service {};

using ProvidersTest = testsupport::EngineTest;

TEST_F(ProvidersTest, AProviderGoesWithItsObjectAndAnOlderOneCannotClearANewer) {
    auto* older = GameObject::create("a")->addComponent<Controller>();
    auto* newer = GameObject::create("b")->addComponent<Controller>();
    Service::instance = older;
    EXPECT_EQ(Service::instance.get(), older);
    Service::instance = newer;
    // Clearing takes effect only for the provider currently set, so a late goodbye from the older
    // one changes nothing.
    Service::instance.clear(older);
    EXPECT_EQ(Service::instance.get(), newer);

    destroy(&newer->gameObject());
    tick();
    EXPECT_FALSE(Service::instance) << "a destroyed provider reads as absent";
    EXPECT_EQ(Service::instance, nullptr);
}

TEST_F(ProvidersTest, AHookLivesAsLongAsTheObjectThatInstalledIt) {
    Hook hook;
    auto* owner = GameObject::create("owner")->addComponent<Controller>();
    // The hook is a local variable and outlives its owner; what ends with the owner is the
    // installation.
    Service::instance.install(&hook, *owner);
    EXPECT_EQ(Service::instance.get(), &hook);
    destroy(owner);
    tick();
    EXPECT_EQ(Service::instance.get(), nullptr);
}

TEST_F(ProvidersTest, ANewEngineStartsEmptyAndOwnedProvidersGoWithTheirEngine) {
    struct Counted {
        int* alive;
        explicit Counted(int* a) : alive(a) { ++*alive; }
        ~Counted() { --*alive; }
    };
    int alive = 0;
    Hook hook;
    Service::instance = &hook;
    engine().providers().own(std::make_unique<Counted>(&alive));
    EXPECT_EQ(alive, 1);

    // The new engine is built before the assignment destroys the old one, so for a moment both
    // exist.
    engine_ = std::make_unique<Engine>();
    EXPECT_EQ(Service::instance.get(), nullptr);
    EXPECT_EQ(provider<Counted>(), nullptr);
    EXPECT_EQ(engine().providers().size(), 0u);
    EXPECT_EQ(alive, 0) << "the old engine took its provider with it";
}

// Run statics: the game's static flags, counters and notifications live in the engine.
RunStatic<int> counter{1};
RunStatic<bool> flag{false};
RunEvent<int> noticed;

TEST_F(ProvidersTest, RunStaticsKeepTheirValueForOneEngineAndStartOverWithTheNext) {
    EXPECT_EQ(counter, 1);
    ++counter;
    flag = true;
    std::vector<int> heard;
    noticed.subscribe([&](int n) { heard.push_back(n); });
    noticed.invoke(7);
    Screen::setSize(800, 600);
    QualitySettings::setQualityLevel(3);
    log::setCapture(true);
    log::info("kept");
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(flag);
    EXPECT_EQ(heard, std::vector<int>{7});
    EXPECT_EQ(log::captured().size(), 1u);

    engine_ = std::make_unique<Engine>();
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(noticed.hasListeners());
    // The listener belonged to the old engine, so heard stays at the single 7.
    noticed.invoke(8);
    EXPECT_EQ(heard, std::vector<int>{7});
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
    log::info("not captured");
    EXPECT_TRUE(log::captured().empty());
}

// Uses plain TEST, because the fixture would create an engine. Without one a write is dropped:
// counter still reads its initial 1 after 5 is assigned, and subscribing returns 0.
TEST(ProvidersWithoutEngineTest, ReadDefaultsAndIgnoreWrites) {
    ASSERT_FALSE(Engine::hasCurrent());
    EXPECT_EQ(Service::instance.get(), nullptr);
    counter = 5;
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(noticed.subscribe([](int) {}), 0u);
    EXPECT_FALSE(noticed.hasListeners());
}

} // namespace
