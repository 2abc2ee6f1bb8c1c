/*
 * Exercises the local advertising network directly, without the game's controller: how requests
 * are filled, how long answers take, and how full-screen spots and the banner strip behave. Most
 * tests go through load(), which stores the answer in `loaded` or `error` once a later tick
 * delivers it, then show the spot and let real time pass. The service must be initialised before
 * it serves anything, so tests that build a new engine do that again, or leave it out on purpose.
 */
#include "kits/ads/LocalAdNetwork.h"

#include "support/EngineFixture.h"
#include "tests/support/LocalAds.h"

using namespace engine;

namespace {

class LocalAdNetworkTest : public testsupport::EngineTest {
protected:
    // The base fixture has already created the engine, so the service can be built in the
    // initialiser list.
    LocalAdNetworkTest() : ads(testsupport::buildLocalAds()) { ads.network->initialize({}); }

    // Asks for a rewarded spot; the answer lands in `loaded` (null and `error` set when none).
    void load() {
        // Both results are cleared first, so what a test reads afterwards cannot come from an
        // earlier request.
        loaded.reset();
        error.clear();
        ads.network->loadRewarded("unit", {}, [this](std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* e) {
            loaded = std::move(ad);
            if (e) error = e->message;
        });
    }

    testsupport::LocalAds ads;
    std::shared_ptr<kits::FullScreenAd> loaded;
    std::string error;
};

// The fill rate spreads the answered requests evenly, the first one answered.
TEST_F(LocalAdNetworkTest, FillRateDecidesWhichRequestsGetASpot) {
    // One character per request, 1 for a spot and 0 for none: at 0.75 the second of four goes
    // empty, at 0.5 the second and the fourth.
    const std::pair<const char*, const char*> cases[] = {{"1", "1111"}, {"0", "0000"}, {"0.5", "1010"}, {"0.75", "1011"}};
    for (auto [rate, expected] : cases) {
        // Every rate gets a new engine and service, so the pattern starts again from its first
        // request.
        engine_ = std::make_unique<Engine>();
        ads = testsupport::buildLocalAds();
        ads.network->initialize({});
        engine().settings().set("adFillRate", rate);
        std::string got;
        for (int i = 0; i < 4; ++i) {
            load();
            tick();
            got += loaded ? '1' : '0';
        }
        EXPECT_EQ(got, expected) << "fill rate " << rate;
    }
    // The last request of the last case was filled, and load() had cleared the error left by the
    // empty one.
    EXPECT_EQ(error, "");
}

TEST_F(LocalAdNetworkTest, AnswersComeAfterTheLoadLatencyInRealTime) {
    engine().settings().set("adLoadLatency", "1.5");
    Time::scale().setBase(0.0f); // a paused game does not hold the answer back
    load();
    // 1.4 s falls short of the 1.5 s latency, and 0.2 s more goes past it.
    runFor(1.4);
    EXPECT_FALSE(loaded);
    runFor(0.2);
    EXPECT_TRUE(loaded);
}

TEST_F(LocalAdNetworkTest, NothingIsServedBeforeInitialisation) {
    // The constructor has already initialised the first service, so a new one is built and left
    // uninitialised.
    engine_ = std::make_unique<Engine>();
    ads = testsupport::buildLocalAds();
    load();
    tick();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(error, "The advertising service is not initialised.");
}

// A rewarded spot counts down and pays once, at its end; closed earlier it pays nothing.
TEST_F(LocalAdNetworkTest, RewardedSpotPaysOnlyWhenWatchedToTheEnd) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        load();
        tick();
        ASSERT_TRUE(loaded && loaded->canShow());
        int paid = 0, closed = 0;
        // Set before show(), so the close is counted whenever it comes.
        loaded->onClosed = [&] { ++closed; };
        loaded->show([&] { ++paid; });
        EXPECT_FALSE(loaded->canShow()) << "a spot is shown once";
        tick();
        EXPECT_EQ(ads.countdown()->text, "Reward in 2");
        EXPECT_EQ(ads.screen->closeText->text, "Skip (no reward)");
        runFor(watched ? 2.1 : 1.0);
        EXPECT_EQ(paid, watched ? 1 : 0);
        ads.screen->Close();
        EXPECT_FALSE(ads.showing());
        EXPECT_EQ(closed, 1);
        // In the early case this brings the time since show() past two seconds, so a countdown
        // that kept running after the close would pay here. In the other case it would reveal a
        // second payment.
        runFor(1.0);
        EXPECT_EQ(paid, watched ? 1 : 0);
    }
}

TEST_F(LocalAdNetworkTest, InterstitialClosesOnlyOnceItsSecondsAreOver) {
    ads.network->loadInterstitial("unit", {},
                                  [this](std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError*) { loaded = ad; });
    tick();
    ASSERT_TRUE(loaded);
    loaded->show();
    tick();
    EXPECT_EQ(ads.countdown()->text, "You can close this in 1");
    EXPECT_FALSE(ads.screen->closeButton->interactable);
    // With the second not yet over, this call must have no effect; hiding the button alone would
    // not stop it.
    ads.screen->Close();
    EXPECT_TRUE(ads.showing());
    runFor(1.0);
    EXPECT_TRUE(ads.screen->closeButton->interactable);
    ads.screen->Close();
    EXPECT_FALSE(ads.showing());
}

TEST_F(LocalAdNetworkTest, OneSpotAtATimeAndTheRotationMovesOn) {
    load();
    tick();
    // The next load() resets `loaded`, so the first spot needs its own pointer to stay alive.
    auto first = loaded;
    load();
    tick();
    auto second = loaded;
    first->show();
    EXPECT_EQ(ads.screen->headlineText->text, "Survival");
    EXPECT_FALSE(second->canShow()) << "the screen is taken";
    std::string failure;
    second->onFailedToShow = [&](const kits::AdError& e) { failure = e.message; };
    // Showing while the screen is taken reports a failure but does not use the spot up: it can be
    // shown once the first is closed.
    second->show();
    EXPECT_FALSE(failure.empty());
    runFor(2.1);
    ads.screen->Close();
    ASSERT_TRUE(second->canShow());
    second->show();
    EXPECT_EQ(ads.screen->headlineText->text, "PVP");
}

// The banner strip shows the newest banner's spot while it is loaded and not hidden.
TEST_F(LocalAdNetworkTest, BannerStripFollowsItsBanner) {
    auto banner = ads.network->createBanner("unit", kits::AdPosition::TopRight);
    int impressions = 0, clicks = 0;
    banner->onImpression = [&] { ++impressions; };
    banner->onClicked = [&] { ++clicks; };
    banner->load({});
    tick();
    EXPECT_TRUE(ads.banner->panel->activeSelf());
    EXPECT_EQ(ads.banner->headlineText->text, "Survival");
    EXPECT_EQ(impressions, 1);
    ads.banner->Clicked();
    EXPECT_EQ(clicks, 1);
    banner->hide();
    EXPECT_FALSE(ads.banner->panel->activeSelf());
    banner->show();
    EXPECT_TRUE(ads.banner->panel->activeSelf());
    auto newer = ads.network->createBanner("unit", kits::AdPosition::TopRight);
    EXPECT_FALSE(ads.banner->panel->activeSelf()) << "the newer banner holds the strip, not loaded yet";
    // Asking the older banner to show does not win the strip back from the newer one.
    banner->show();
    EXPECT_FALSE(ads.banner->panel->activeSelf());
    // Destroying the newer banner does not hand the strip back to the older one, though that is
    // loaded and was told to show.
    newer->destroy();
    EXPECT_FALSE(ads.banner->panel->activeSelf());
}

} // namespace
