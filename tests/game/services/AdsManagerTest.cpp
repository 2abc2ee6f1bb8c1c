/*
 * Drives the AdsManager controller through consent, loading, showing and retrying, with a local
 * advertising service in place of a real network. start() builds both in the current engine and
 * ticks until the first loads are answered; the tests then change settings or let time run and
 * look at the screen, the banner and the captured log. Tests that need a different fill rate for
 * the first loads set it before start(). The pointers in the fixture belong to the current
 * engine's world, so a replaced engine needs another start().
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/services/AdCountdown.h"
#include "game/services/RewardedVideo.h"
#include "support/EngineFixture.h"
#include "tests/support/LocalAds.h"

#include <algorithm>

using namespace engine;

namespace {

// Holds the local service, the controller and the objects of the countdown panel, which stay null
// until runCountdown() creates them.
class AdsManagerTest : public testsupport::EngineTest {
protected:
    // The advertising controller over the local service; consent already given unless asked.
    void start(bool consentGiven = true) {
        // A refusal is an answer too: the form stays away and advertisements are still loaded.
        if (consentGiven) engine().prefs().setInt("GDPRValue", kits::LocalConsent::kDenied);
        log::setCapture(true);
        ads = testsupport::buildLocalAds([this](GameObject& root) { manager = root.addComponent<game::AdsManager>(); });
        tick(3); // Start, consent, initialisation, the four loads answered
    }
    // Counts the captured lines that contain the text, so tests can tell one occurrence from
    // several.
    static int logged(const std::string& text) {
        const auto& lines = log::captured();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // The countdown panel a host runs before an interstitial.
    void runCountdown() {
        // A bare component is enough here, as its sole job is to own the coroutine.
        host = GameObject::create("Host")->addComponent<Component>();
        panel = GameObject::create("ViewAdMenu");
        panel->setActive(false);
        countdownText = GameObject::create("CountdownText")->addComponent<Text>();
        host->startCoroutine(game::ShowInterstitialWithCountdown(panel, countdownText, 3));
    }
    void watchToTheEnd() {
        // The 2.1 s go just past the two seconds needed for the reward, so the close that follows
        // comes after it is earned.
        runFor(2.1); // adRewardedSeconds 2
        ads.screen->Close();
    }

    testsupport::LocalAds ads;
    game::AdsManager* manager = nullptr;
    Component* host = nullptr;
    GameObject* panel = nullptr;
    Text* countdownText = nullptr;
};

TEST_F(AdsManagerTest, ConsentComesFirstAndItsAnswerIsKept) {
    start(false);
    EXPECT_TRUE(ads.consent->form->activeSelf());
    // A second of waiting shows that initialisation is held back by the open form, not merely
    // slow.
    runFor(1);
    EXPECT_FALSE(manager->initialised());
    EXPECT_FALSE(manager->canShowRewardedVideo());
    manager->LoadBannerAd(); // play started before the answer: no banner, and no failed load
    runFor(1);
    EXPECT_FALSE(manager->bannerShown());
    EXPECT_EQ(logged("Banner view failed"), 0);
    ads.consent->Allow();
    tick(2);
    EXPECT_FALSE(ads.consent->form->activeSelf());
    EXPECT_EQ(engine().prefs().getInt("GDPRValue"), kits::LocalConsent::kAllowed);
    EXPECT_EQ(logged("Adapter LocalAdNetwork is Ready"), 1);
    EXPECT_TRUE(manager->canShowInterstitial());
    EXPECT_TRUE(manager->canShowRewardedVideo());
    EXPECT_FALSE(manager->openAdsShow()) << "the app-open advertisement has loaded";

    // The next start of the game finds the answer and asks nothing.
    EngineConfig next;
    // The answer goes into a new store before the engine takes it over, which stands for a profile
    // kept from an earlier run.
    next.prefs = makeMemoryPreferenceStore();
    next.prefs->setInt("GDPRValue", kits::LocalConsent::kAllowed);
    // Replacing the engine invalidates `ads` and `manager`, so start() has to run again before
    // they are used.
    engine_ = std::make_unique<Engine>(std::move(next));
    start(false);
    EXPECT_FALSE(ads.consent->form->activeSelf());
    EXPECT_TRUE(manager->canShowRewardedVideo());
}

TEST_F(AdsManagerTest, ALaterCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
    start();
    auto* second = GameObject::create("AdsManager (copy)");
    second->addComponent<game::AdsManager>();
    tick();
    EXPECT_EQ(game::AdsManager::instance.get(), manager);
    // The copy is looked up by name, because `second` may no longer point to a live object after
    // the tick.
    EXPECT_EQ(world().find("AdsManager (copy)"), nullptr);
    engine().scenes().setBuildList({{"A", nullptr}, {"B", nullptr}});
    // Leaves the scene in which the controller was built; the instance must still be the same
    // object afterwards.
    engine().scenes().loadScene("B");
    tick();
    EXPECT_EQ(game::Advertising::instance.get(), manager);
}

// The countdown runs in real time, so it counts behind the paused game, and shows the
// interstitial at 0.
TEST_F(AdsManagerTest, CountdownFromThePauseScreenRunsAtTimeScaleZero) {
    start();
    Time::scale().setBase(0.0f);
    runCountdown();
    tick();
    EXPECT_TRUE(panel->activeSelf());
    // The numbers change every half second: 3 at once, 2 after 0.5 s, 1 after 1.0 s, and the panel
    // closes after 1.5 s. The next wait brings the total to 1.55 s.
    runFor(1.0);
    EXPECT_EQ(countdownText->text, "Viewing Advertisement.... 1");
    runFor(0.55);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(ads.kind(), "Advertisement");
    EXPECT_TRUE(manager->openAdsShow());
}

TEST_F(AdsManagerTest, WithoutAnInterstitialThePanelStillShowsForItsCountdown) {
    // Set before start(), so the very first interstitial load already finds nothing.
    engine().settings().set("adFillRate", "0");
    start();
    engine().settings().set("adLoadLatency", "0"); // keep answers in the frame they are asked
    // Taken as a baseline: an equal count at the end proves that the countdown made no further
    // failing request.
    const int failedLoads = logged("Interstitial ad failed to load");
    EXPECT_EQ(failedLoads, 1);
    runCountdown();
    tick();
    EXPECT_TRUE(panel->activeSelf());
    // 1.4 s lies before the end of the 1.5 s countdown, and the 0.2 s added below lies after it.
    runFor(1.4);
    EXPECT_TRUE(panel->activeSelf());
    runFor(0.2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(logged("show Interstitial ad"), 0);
    EXPECT_EQ(logged("Interstitial ad failed to load"), failedLoads) << "the routine itself requests nothing";
}

TEST_F(AdsManagerTest, NoAppOpenRightAfterARewardedVideoButHalfASecondLater) {
    start();
    int paid = 0;
    ASSERT_TRUE(game::offerRewardedVideo([&] { ++paid; }));
    watchToTheEnd();
    EXPECT_EQ(paid, 1);
    // Pausing and resuming imitates a player who leaves the game and comes back, which is when the
    // app-open advertisement may appear.
    Application::setPaused(true);
    Application::setPaused(false);
    tick();
    EXPECT_FALSE(ads.showing()) << "just back from a rewarded video";
    runFor(0.5);
    Application::setPaused(true);
    Application::setPaused(false);
    tick();
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(ads.kind(), "Welcome back");
}

TEST_F(AdsManagerTest, OnlyTheLastScreenToAskIsPaid) {
    start();
    int first = 0, second = 0;
    // This callback must be dropped when its video is closed early; if it lingered, the second
    // video would pay it as well.
    ASSERT_TRUE(game::offerRewardedVideo([&] { ++first; }));
    tick();
    ads.screen->Close(); // closed before the end: nothing is earned
    EXPECT_FALSE(ads.showing());
    runFor(2.1); // the next video loads two seconds after the last show
    ASSERT_TRUE(manager->canShowRewardedVideo());
    ASSERT_TRUE(game::offerRewardedVideo([&] { ++second; }));
    watchToTheEnd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, BannerShowsOnlyBetweenLoadAndDestroy) {
    start();
    EXPECT_FALSE(ads.banner->panel->activeSelf()) << "created at start, not loaded";
    manager->LoadBannerAd();
    tick(2);
    EXPECT_TRUE(ads.banner->panel->activeSelf());
    manager->DestroyBannerAd();
    // Checked without a tick in between: the strip has to vanish within the call.
    EXPECT_FALSE(ads.banner->panel->activeSelf());
    EXPECT_FALSE(manager->bannerShown());
}

// A load that finds nothing is tried again later, so the kind does not stay empty for the run.
TEST_F(AdsManagerTest, FailedLoadsAreTriedAgainLater) {
    engine().settings().set("adFillRate", "0");
    start();
    EXPECT_FALSE(manager->canShowRewardedVideo());
    // Raising the rate does not fill the empty slots by itself; the controller has to ask again,
    // and 10.1 s leaves time for that.
    engine().settings().set("adFillRate", "1");
    runFor(10.1);
    EXPECT_TRUE(manager->canShowRewardedVideo());
    EXPECT_TRUE(manager->canShowInterstitial());
}

} // namespace
