/*
 * Starts an engine whose first scene holds a Splash component, then checks what it writes to the
 * profile, when it moves on to the menus, and that a start killed part-way is completed by the
 * next one. Each such start goes through startOn, which hands a store over to the engine.
 * RecordingStore and DyingStore wrap a real store and act just before a write is passed on, one by
 * logging the key, the other by counting down to a kill. The progress tests stand apart: they run
 * LoadTheLevel from a component of their own and sample its label after each frame.
 */
#include "game/profile/Splash.h"

#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/SceneLoading.h"
#include "support/EngineFixture.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <csignal>
#include <string>
#include <vector>

using namespace engine;
using game::PlayerPrefsManager;

namespace {

// Keeps the order of writes, to check the first-run block exactly. Several starts share one profile.
class RecordingStore final : public PreferenceStore {
public:
    // The log is held by reference, so the vector must outlive the engine that owns this store.
    // The inner store is shared, so its contents remain when that engine is destroyed.
    RecordingStore(std::vector<std::string>& log, std::shared_ptr<PreferenceStore> inner) : log_(log), inner_(std::move(inner)) {}
    int getInt(std::string_view k) const override { return inner_->getInt(k); }
    float getFloat(std::string_view k) const override { return inner_->getFloat(k); }
    std::string getString(std::string_view k) const override { return inner_->getString(k); }
    // The comma operator notes the key first and then returns the inner store's result, so the log
    // lists attempted writes in call order, even ones that the inner store reports as failed.
    bool setInt(std::string_view k, int v) override { return note(k), inner_->setInt(k, v); }
    bool setFloat(std::string_view k, float v) override { return note(k), inner_->setFloat(k, v); }
    bool setString(std::string_view k, std::string_view v) override { return note(k), inner_->setString(k, v); }
    bool hasKey(std::string_view k) const override { return inner_->hasKey(k); }
    // Single deletions are passed on without a log entry, so an exact comparison of the log says
    // nothing about them.
    bool deleteKey(std::string_view k) override { return inner_->deleteKey(k); }
    // The marker goes into the same list as the keys, so its position shows whether the wipe came
    // before the writes.
    bool deleteAll() override { return log_.push_back("<wipe>"), inner_->deleteAll(); }
    // The batch itself leaves no entry; writes made through this object inside the callback are
    // still noted one by one.
    bool batch(const std::function<void()>& writes) override { return inner_->batch(writes); }
    std::vector<PreferenceEntry> entries() const override { return inner_->entries(); }

private:
    void note(std::string_view k) { log_.emplace_back(k); }
    std::vector<std::string>& log_;
    std::shared_ptr<PreferenceStore> inner_;
};

} // namespace

namespace game {
namespace {

// One start of the game on `store`: a start-up scene with Splash, then "Menus".
std::unique_ptr<Engine> startOn(std::unique_ptr<PreferenceStore> store, bool wipe = false) {
    // The store has to be in the config before the engine is constructed, because the engine takes
    // ownership of it there.
    EngineConfig cfg;
    cfg.prefs = std::move(store);
    auto e = std::make_unique<Engine>(std::move(cfg));
    // The build list must be set before start(), which enters its first scene. "Menus" has no
    // builder, since the tests look just at the active scene's name.
    e->scenes().setBuildList({{"Startup",
                               [wipe](World&) {
                                   GameObject* screen = GameObject::create("Loading");
                                   screen->setActive(false);
                                   auto* s = GameObject::create("Splash")->addComponent<Splash>();
                                   // These fields are filled after addComponent returns, so code
                                   // that runs inside addComponent cannot rely on them.
                                   s->deleteAllWhenStart = wipe;
                                   s->loadingScreen = screen;
                               }},
                              {"Menus", nullptr}});
    e->start();
    return e;
}

// Test bodies hold the engines as locals, so they are destroyed before the log and the profile
// that their recorders use.
class SplashTest : public ::testing::Test {
protected:
    std::vector<std::string> writes;
    std::shared_ptr<PreferenceStore> profile = makeMemoryPreferenceStore();

    // Clearing the log first leaves just the latest start's writes in it. An older engine would
    // log to the same vector, so tests release it before they start another.
    std::unique_ptr<Engine> start(bool wipe = false) {
        writes.clear();
        return startOn(std::make_unique<RecordingStore>(writes, profile), wipe);
    }
    static World& world() { return Engine::current().world(); }
};

TEST_F(SplashTest, FreshInstallWritesTheFirstRunBlockThenLoadsTheMenusAfterTheDelay) {
    auto e = start();
    // The whole list is compared, so an extra, missing or reordered key fails the test. Its 17
    // entries are also the upper bound of the kill loop in SplashKillTest.
    const std::vector<std::string> expected{"FirstRun",
                                            "IsGDPRSet",
                                            "AmbientSound",
                                            "AmbientMusic",
                                            "Quality",
                                            "PlayerName",
                                            "IsPlayerNameSet",
                                            "LevelsOfStory_One",
                                            "LevelsOfStory_Two",
                                            "LevelsOfStory_Three",
                                            "Map",
                                            "UnlockPlayer0",
                                            "CurrentlySelectedPlayer",
                                            "Sensitivity",
                                            "SwipeTut",
                                            "Cash",
                                            "Next"};
    // No tick has run yet: the complete block is written within start() itself.
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 100);
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "Kestrelwick");
    EXPECT_EQ(PlayerPrefsManager::GetSensitivity(), 5.0f);
    EXPECT_TRUE(world().find("Loading"));
    // The cast relies on the engine using NullPlatform when the config names no other platform.
    EXPECT_TRUE(static_cast<NullPlatform&>(e->platform()).screenAwake);

    // 89 frames of 1/30 s make about 2.97 s, so the start-up scene is still active. The ten frames
    // that follow bring the total to 3.3 s, which covers the delay and the load.
    for (int i = 0; i < 89; ++i) e->tick(1.0 / 30.0); // just under 3 s
    EXPECT_EQ(e->scenes().activeScene().name, "Startup");
    for (int i = 0; i < 10; ++i) e->tick(1.0 / 30.0);
    EXPECT_EQ(e->scenes().activeScene().name, "Menus");
}

TEST_F(SplashTest, LaterStartsWriteOnlyNextAndTheWipeSwitchStartsOver) {
    start().reset();
    // Written straight to the shared profile, past the recorder. The next start must put Next back
    // to 0 and leave the 140 cash alone.
    profile->setInt("Next", 3);
    profile->setInt("Cash", 140);
    auto second = start();
    EXPECT_EQ(writes, std::vector<std::string>{"Next"});
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 140);
    EXPECT_EQ(PlayerPrefsManager::GetNext(), 0);
    second.reset();

    // Two rounds show that the switch wipes on each start, not just once: the first begins with
    // 140 cash, the second with the fresh profile left by the first.
    for (int run = 0; run < 2; ++run) {
        auto wiped = start(true);
        EXPECT_EQ(writes.front(), "<wipe>");
        EXPECT_EQ(PlayerPrefsManager::GetCash(), 100);
    }
}

TEST_F(SplashTest, StoreAddressCarriesTheApplicationId) {
    auto e = start();
    e->settings().set("storeDetailsAddress", "https://store.test/details");
    // The address is set before this call and ends without a query, so the expected result is that
    // address followed by "?id=" and the application id.
    world().findFirst<Splash>()->DownloadLink();
    auto& platform = static_cast<NullPlatform&>(e->platform());
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    EXPECT_EQ(platform.openedUrls[0], "https://store.test/details?id=org.longshot.game");
}

// The process dies (SIGKILL) at its k-th write to the profile, before the write is made.
class DyingStore final : public PreferenceStore {
public:
    // The count starts at 1: with k = 1 the process dies before anything is written, with k = 3
    // after two writes.
    DyingStore(std::unique_ptr<PreferenceStore> inner, int k) : inner_(std::move(inner)), left_(k) {}
    int getInt(std::string_view k) const override { return inner_->getInt(k); }
    float getFloat(std::string_view k) const override { return inner_->getFloat(k); }
    std::string getString(std::string_view k) const override { return inner_->getString(k); }
    // tick() runs before the inner call, so the k-th write never reaches the profile. Deletions
    // and wipes count as writes too.
    bool setInt(std::string_view k, int v) override { return tick(), inner_->setInt(k, v); }
    bool setFloat(std::string_view k, float v) override { return tick(), inner_->setFloat(k, v); }
    bool setString(std::string_view k, std::string_view v) override { return tick(), inner_->setString(k, v); }
    bool hasKey(std::string_view k) const override { return inner_->hasKey(k); }
    bool deleteKey(std::string_view k) override { return tick(), inner_->deleteKey(k); }
    bool deleteAll() override { return tick(), inner_->deleteAll(); }
    bool batch(const std::function<void()>& writes) override { return inner_->batch(writes); }
    std::vector<PreferenceEntry> entries() const override { return inner_->entries(); }

private:
    void tick() {
        // The counter passes zero once and then goes negative, so there is a single kill. SIGKILL
        // cannot be caught, so no destructor gets to finish or close the database.
        if (--left_ == 0) ::raise(SIGKILL);
    }
    std::unique_ptr<PreferenceStore> inner_;
    int left_;
};

// A first start killed at any of its writes: the next start still leaves a whole new profile.
TEST(SplashKillTest, AFirstStartKilledAtAnyWriteIsCompletedByTheNext) {
    // One round for each key of the first-run block. If the block grows, this bound has to grow
    // with it, or the last writes go untested.
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(testing::Message() << "killed at write " << k);
        prefs_test::TempDir dir;
        const std::string path = dir.path("profile.db");
        // The child opens the database after the fork, and the parent opens it after the child has
        // ended, because an SQLite connection must not be carried across a fork.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The returned engine is a temporary, destroyed at the end of this statement. _exit
            // then leaves without running the exit handlers or flushing the output buffers copied
            // from the parent.
            startOn(std::make_unique<DyingStore>(SqlitePreferenceStore::open(path), k));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child that makes fewer than k writes survives and exits with 0, which is accepted as
        // well.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        auto e = startOn(SqlitePreferenceStore::open(path));
        using P = PlayerPrefsManager;
        EXPECT_EQ(P::GetFirstRun(), 3);
        EXPECT_EQ(P::GetIsGDPRSet(), 3);
        EXPECT_EQ(P::GetAmbientSound(), 3);
        EXPECT_EQ(P::GetAmbientMusic(), 3);
        EXPECT_EQ(P::GetPlayerName(), "Kestrelwick");
        EXPECT_EQ(P::GetIsPlayerNameSet(), 1);
        EXPECT_EQ(P::GetLevelsOfStory_One(), 1);
        EXPECT_EQ(P::GetLevelsOfStory_Two(), 1);
        EXPECT_EQ(P::GetLevelsOfStory_Three(), 1);
        EXPECT_EQ(P::GetMap(), 1);
        EXPECT_EQ(P::GetUnlockPlayer(0), 3);
        EXPECT_EQ(P::GetSensitivity(), 5.0f);
        EXPECT_EQ(P::GetTutorials(), 3);
        // SetCash adds to the stored amount, so giving the 100 again on a profile that already has
        // it would show 200 here.
        EXPECT_EQ(P::GetCash(), 100) << "written exactly once";
        // For these two keys the test asks whether they are stored, without fixing a value.
        EXPECT_TRUE(e->prefs().hasKey(P::QualityPref));
        EXPECT_TRUE(e->prefs().hasKey(P::CurrentlySelectedPlayerPref));
    }
}

// The progress routine as another screen uses it: what its label shows frame by frame.
class ProgressTest : public testsupport::EngineTest {
protected:
    // The coroutine receives the address of `ao`, so the pointer lives in the component that runs
    // the coroutine.
    struct Owner : Component {
        std::shared_ptr<AsyncOperation> ao;
    };
    std::vector<std::string> shown(std::vector<float> steps, std::string suffix) {
        engine().scenes().setBuildList({{"Here", nullptr}, {"There", nullptr}});
        engine().start();
        engine().scenes().setLoadSteps(std::move(steps));
        auto* owner = GameObject::create("owner")->addComponent<Owner>();
        auto* text = GameObject::create("label")->addComponent<Text>();
        auto* radial = GameObject::create("radial")->addComponent<Image>();
        LoadingDisplay display{nullptr, radial, text};
        owner->startCoroutine(LoadTheLevel(&owner->ao, std::string("There"), display, suffix, true));
        // The first label is taken before a tick: startCoroutine has already run up to its first
        // wait, which is where "0%" comes from.
        std::vector<std::string> labels{text->text};
        // The scene change destroys both objects. The Refs then test as empty, which ends the
        // loop, whereas the raw pointers would dangle.
        Ref<Text> label(text);
        Ref<Image> fill(radial);
        for (int i = 0; i < 10 && label; ++i) {
            tick();
            // The tick may just have replaced the scene, so the label is tested again before it is
            // read.
            if (label) labels.push_back(label->text + (fill->fillAmount() == 1.0f ? "|full" : ""));
        }
        return labels;
    }
};

TEST_F(ProgressTest, PercentTextFollowsProgress) {
    struct Case {
        std::vector<float> steps;
        std::string suffix;
        std::vector<std::string> labels;
    };
    // Percentages are cut, not rounded: 0.89999 gives 89 and 0.999 gives 99. Exactly 0.9 is shown
    // as 100 with a full image, while 0.95 stays 95.
    const Case cases[] = {
        {{0.45f, 0.9f}, "%", {"0%", "45%", "100%|full"}},
        {{0.45f, 0.9f}, " %", {"0 %", "45 %", "100 %|full"}},
        {{0.999f}, "%", {"0%", "99%"}},
        {{0.5f}, "%", {"0%", "50%"}}, // jumps past 0.9 to done: never 100
        {{0.89999f, 0.95f}, "%", {"0%", "89%", "95%"}},
    };
    for (const Case& c : cases) {
        engine_ = std::make_unique<Engine>();
        EXPECT_EQ(shown(c.steps, c.suffix), c.labels);
        EXPECT_EQ(engine().scenes().activeScene().name, "There");
    }
}

} // namespace
} // namespace game
