/*
 * Takes advertising from consent through initialisation to loading and showing banners,
 * interstitials, app-open and rewarded advertisements. Awake claims the shared Advertising
 * instance, Start asks for consent, and each successful callback begins the next step until
 * onInitialized sets up the four kinds. Failed interstitial and rewarded loads are repeated after
 * growing delays. OpenAdsShow links the kinds: while it is raised, a return from pause does not
 * bring up an app-open advertisement.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <algorithm>

namespace game {

namespace {

std::string setting(const char* key) { return engine::Engine::current().settings().get(key); }

// A value already set on the component wins; the setting fills only an empty field.
void fillFromSetting(std::string& field, const char* key) {
    if (field.empty()) field = setting(key);
}

// A failed interstitial or rewarded load is tried again later, at growing intervals, so one
// answer without an advertisement does not leave the kind empty for the rest of the run.
constexpr double kFirstRetry = 10.0;
constexpr double kLastRetry = 300.0;

} // namespace

// May be null, so callers test the result before they use it.
kits::AdNetwork* AdsManager::network() { return kits::AdNetwork::instance.get(); }

// Turns a member function into a callback that looks up the controller when it is called and drops
// the call if the controller is gone. The services answer later, possibly after this object was
// destroyed, when a captured `this` would dangle.
template <class F> auto AdsManager::guarded(F handler) {
    engine::Ref<AdsManager> self(this);
    return [self, handler](auto&&... args) {
        if (AdsManager* ads = self.get()) (ads->*handler)(std::forward<decltype(args)>(args)...);
    };
}

// Schedules on the real clock, so that a retry still comes due while game time is stopped. The
// target is looked up again when the time comes, as in guarded().
void AdsManager::invokeRealtime(void (AdsManager::*op)(), double delay) {
    engine::Ref<AdsManager> self(this);
    engine::Engine::current().scheduler().schedule(
        *this, engine::MemberKey::of(op), delay, -1.0f,
        [self, op] {
            if (AdsManager* ads = self.get()) (ads->*op)();
        },
        engine::Scheduler::Clock::Real);
}

void AdsManager::Awake() {
    if (Advertising* running = Advertising::instance.get(); running && running != this) {
        // Marks the copy before its object is destroyed. OnEnable and Start test the flag, so a
        // copy neither subscribes to pause events nor begins a second consent flow.
        duplicate_ = true;
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    // The same object is published twice: here for code that knows only the Advertising interface,
    // such as the interstitial countdown.
    Advertising::instance = this;
    engine::dontDestroyOnLoad(&gameObject());
    fillFromSetting(AppOpenAdId, "adUnitAppOpen");
    fillFromSetting(BannerAdId, "adUnitBanner");
    fillFromSetting(InterstitialAdId, "adUnitInterstitial");
    fillFromSetting(RewardedAdId, "adUnitRewarded");
}

void AdsManager::OnEnable() {
    if (!duplicate_) engine::Application::onPause.subscribe(this, &AdsManager::OnApplicationPause);
}

void AdsManager::OnDisable() { engine::Application::onPause.unsubscribe(this, &AdsManager::OnApplicationPause); }

kits::AdRequest AdsManager::keywordRequest() const {
    kits::AdRequest request;
    // Without the setting the request goes out with no keywords, not with an empty one.
    if (std::string keyword = setting("adKeyword"); !keyword.empty()) request.keywords.push_back(std::move(keyword));
    return request;
}

// Consent first; advertising stays uninitialised for the run when it cannot be settled.
void AdsManager::Start() {
    if (duplicate_) return;
    kits::ConsentService* consent = kits::ConsentService::instance.get();
    // Both services are required. The message names the missing one, or consent when both are
    // missing.
    if (!consent || !network()) {
        engine::log::error("advertising: no {} service; advertising is off for this run", consent ? "advertising" : "consent");
        return;
    }
    consent->update({.underAgeOfConsent = false}, guarded(&AdsManager::onConsentInfo));
}

void AdsManager::onConsentInfo(const kits::AdError* error) {
    // An error ends the chain here: the form is not requested and initialize() is not reached
    // through it.
    if (error) return engine::log::error("{}", error->message);
    if (kits::ConsentService* consent = kits::ConsentService::instance.get())
        consent->loadAndShowFormIfRequired(guarded(&AdsManager::onConsentForm));
}

void AdsManager::onConsentForm(const kits::AdError* error) {
    if (error) return engine::log::error("{}", error->message);
    kits::ConsentService* consent = kits::ConsentService::instance.get();
    // Getting through the form without an error is not enough; canRequestAds() decides. Both
    // services are looked up again because time has passed since Start.
    if (!consent || !consent->canRequestAds() || !network()) return;
    engine::log::info("Initializing the advertising service.");
    network()->initialize(guarded(&AdsManager::onInitialized));
}

void AdsManager::onInitialized(const kits::AdNetwork::AdapterStatus* status) {
    if (!status) return engine::log::error("Advertising service initialization failed.");
    for (const auto& [adapter, state] : *status) engine::log::info("Adapter {} is {}", adapter, state);
    engine::log::info("Advertising service initialization complete.");
    // Opens LoadBannerAd, which does nothing until this is set.
    initialised_ = true;
    RequestAndLoadInterstitialAd();
    // Only creates the banner view; its content is fetched later by LoadBannerAd.
    RequestBannerAd();
    RequestAndLoadAppOpenAd();
    RequestAndLoadRewardedAd();
}

// --- Banner -----------------------------------------------------------------------------------

void AdsManager::RequestBannerAd() {
    engine::log::info("Creating banner view.");
    // The old view is destroyed before its replacement is created, so that two banners are not
    // held at once.
    if (_bannerView) {
        _bannerView->destroy();
        _bannerView.reset();
    }
    if (!network()) return;
    _bannerView = network()->createBanner(BannerAdId, kits::AdPosition::TopRight);
    kits::BannerView& b = *_bannerView;
    // The banner handlers only log and capture nothing, so they do not depend on this controller's
    // lifetime.
    b.onLoaded = [](const std::string& response) { engine::log::info("Banner view loaded an ad with response : {}", response); };
    b.onLoadFailed = [](const kits::AdError& e) {
        engine::log::error("Banner view failed to load an ad with error : {}", e.message);
    };
    b.onPaid = [](long long value, const std::string& currency) {
        engine::log::info("Banner view paid {} {}.", value, currency);
    };
    b.onImpression = [] { engine::log::info("Banner view recorded an impression."); };
    b.onClicked = [] { engine::log::info("Banner view was clicked."); };
    b.onFullScreenOpened = [] { engine::log::info("Banner view full screen content opened."); };
    b.onFullScreenClosed = [] { engine::log::info("Banner view full screen content closed."); };
    engine::log::info("Banner view created.");
}

// Before consent is settled and the service is up there is nothing a banner could load.
void AdsManager::LoadBannerAd() {
    if (!initialised_) return;
    // Brings the view back after DestroyBannerAd. The second test covers the case where there was
    // no network to create it.
    if (!_bannerView) RequestBannerAd();
    if (!_bannerView) return;
    engine::log::info("Loading banner ad.");
    _bannerView->load(kits::AdRequest{});
}

void AdsManager::DestroyBannerAd() {
    if (!_bannerView) return;
    engine::log::info("Destroying banner view.");
    _bannerView->destroy();
    // With the pointer empty, ShowAd, HideAd and LogResponseInfo do nothing until a view is
    // created again.
    _bannerView.reset();
}

void AdsManager::ShowAd() {
    if (!_bannerView) return;
    engine::log::info("Showing banner view.");
    _bannerView->show();
}

void AdsManager::HideAd() {
    if (!_bannerView) return;
    engine::log::info("Hiding banner view.");
    _bannerView->hide();
}

void AdsManager::LogResponseInfo() {
    if (_bannerView) engine::log::info("{}", _bannerView->responseInfo());
}

// --- Interstitial -----------------------------------------------------------------------------

void AdsManager::RequestAndLoadInterstitialAd() {
    cancelInvoke(&AdsManager::RequestAndLoadInterstitialAd); // this load stands for any pending one
    // A held advertisement is given up even if it was not shown, so canShowInterstitial() is false
    // until the new load succeeds.
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    if (network()) network()->loadInterstitial(InterstitialAdId, keywordRequest(), guarded(&AdsManager::onInterstitialLoaded));
}

void AdsManager::onInterstitialLoaded(std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* error) {
    if (error || !ad) {
        if (error)
            engine::log::info("Interstitial ad failed to load with error: {}", error->message);
        else
            engine::log::info("Interstitial ad failed to load.");
        // Repeated failures wait 10, 20, 40, 80 and 160 s, then 300 s each time, because 320 is
        // cut to the limit.
        interstitialRetry_ = std::min(interstitialRetry_ > 0 ? interstitialRetry_ * 2 : kFirstRetry, kLastRetry);
        return invokeRealtime(&AdsManager::RequestAndLoadInterstitialAd, interstitialRetry_);
    }
    // A success ends the series, so the next failure starts again at 10 s.
    interstitialRetry_ = 0;
    engine::log::info("Interstitial ad loaded.");
    interstitialAd = ad;
    engine::Ref<AdsManager> self(this);
    ad->onOpened = [] { engine::log::info("Interstitial ad opening."); };
    ad->onClosed = [self] {
        AdsManager* ads = self.get();
        if (!ads) return;
        ads->RequestAndLoadInterstitialAd();
        // Keeps OpenAdsShow raised a little longer, so that a resume event arriving just after the
        // close does not open an app-open advertisement.
        ads->invoke(&AdsManager::OpenAdsWait, 0.5f);
        engine::log::info("Interstitial ad closed.");
    };
}

bool AdsManager::canShowInterstitial() const { return interstitialAd && interstitialAd->canShow(); }

void AdsManager::ShowInterstitialAd() {
    engine::log::info("show Interstitial ad");
    if (canShowInterstitial()) {
        // Raised before show(), so that a pause and resume caused by the advertisement already
        // find the flag set in OnApplicationPause.
        OpenAdsShow = true;
        interstitialAd->show();
    } else {
        engine::log::info("Interstitial ad is not ready yet.");
    }
    // Scheduled in both cases, so a call that found nothing ready still leads to a fresh load.
    invokeRealtime(&AdsManager::RequestAndLoadInterstitialAd, 2.0);
}

// --- App-open ---------------------------------------------------------------------------------

void AdsManager::RequestAndLoadAppOpenAd() {
    DestroyAppOpenAd();
    engine::log::info("Send R");
    if (network())
        network()->loadAppOpen(AppOpenAdId, kits::AdOrientation::LandscapeLeft, keywordRequest(),
                               guarded(&AdsManager::onAppOpenLoaded));
}

void AdsManager::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->destroy();
    appOpenAd.reset();
}

void AdsManager::onAppOpenLoaded(std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* error) {
    // No timed retry for this kind: the next attempt comes when ShowAppOpenAd finds nothing held.
    if (error) return engine::log::info("App open ad failed to load with error: {}", error->message);
    if (!ad) return engine::log::info("App open ad failed to load.");
    engine::log::info("App Open ad loaded");
    appOpenAd = ad;
    OpenAdsShow = false;
    engine::Ref<AdsManager> self(this);
    ad->onOpened = [self] {
        if (AdsManager* ads = self.get()) ads->isShowingAppOpenAd = true;
        engine::log::info("App open ad opened.");
    };
    ad->onClosed = [self] {
        AdsManager* ads = self.get();
        if (!ads) return;
        ads->isShowingAppOpenAd = false;
        engine::log::info("App open ad closed.");
        ads->RequestAndLoadAppOpenAd();
    };
    ad->onFailedToShow = [self](const kits::AdError& e) {
        engine::log::info("App open ad failed to show with error: {}", e.message);
        // onClosed is not the only way to lower this flag: left raised after a failure, it would
        // make ShowAppOpenAd return early from then on.
        if (AdsManager* ads = self.get()) ads->isShowingAppOpenAd = false;
    };
}

void AdsManager::ShowAppOpenAd() {
    engine::log::info("Open Show");
    if (isShowingAppOpenAd) return;
    // With nothing held, this call only starts a load; the advertisement can appear at a later
    // return to the game.
    if (!appOpenAd) return RequestAndLoadAppOpenAd();
    // The local pointer keeps the advertisement alive through show(), even if a callback replaces
    // appOpenAd meanwhile.
    std::shared_ptr<kits::FullScreenAd> ad = appOpenAd;
    ad->show();
    OpenAdsShow = true;
    invoke(&AdsManager::OpenAdsWait, 0.5f);
}

void AdsManager::OpenAdsWait() { OpenAdsShow = false; }

void AdsManager::OnApplicationPause(bool paused) {
    // Acts on the return, not on the pause itself, and stays quiet when OpenAdsShow says another
    // advertisement is involved.
    if (!paused && !OpenAdsShow) ShowAppOpenAd();
}

// --- Rewarded video ---------------------------------------------------------------------------

void AdsManager::RequestAndLoadRewardedAd() {
    // Unlike the interstitial, the held advertisement is not dropped here; onRewardedLoaded
    // replaces it on success, so a failed load leaves it in place.
    cancelInvoke(&AdsManager::RequestAndLoadRewardedAd);
    if (network()) network()->loadRewarded(RewardedAdId, keywordRequest(), guarded(&AdsManager::onRewardedLoaded));
}

void AdsManager::onRewardedLoaded(std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* error) {
    if (error || !ad) {
        if (error)
            engine::log::info("{}Rewarded ad failed to load with error: {}", RewardedAdId, error->message);
        else
            engine::log::info("Rewarded ad failed to load.");
        // The same doubling and limit as for interstitials, but counted separately, so failures of
        // one kind do not slow the other.
        rewardedRetry_ = std::min(rewardedRetry_ > 0 ? rewardedRetry_ * 2 : kFirstRetry, kLastRetry);
        return invokeRealtime(&AdsManager::RequestAndLoadRewardedAd, rewardedRetry_);
    }
    rewardedRetry_ = 0;
    engine::log::info("Rewarded ad loaded.");
    rewardedAd = ad;
    engine::Ref<AdsManager> self(this);
    ad->onOpened = [] { engine::log::info("Rewarded ad opening."); };
    ad->onClosed = [self] {
        engine::log::info("Rewarded ad closed.");
        // Does not reload, because ShowRewardedAd has already scheduled that.
        if (AdsManager* ads = self.get()) ads->invoke(&AdsManager::OpenAdsWait, 0.5f);
    };
}

bool AdsManager::canShowRewardedVideo() const { return rewardedAd && rewardedAd->canShow(); }

void AdsManager::ShowRewardedAd() {
    if (rewardedAd) {
        OpenAdsShow = true;
        engine::Ref<AdsManager> self(this);
        std::shared_ptr<kits::FullScreenAd> ad = rewardedAd;
        // The reward comes through the callback given to show(), not through onClosed, so closing
        // the video does not by itself notify the listeners.
        ad->show([self] {
            if (AdsManager* ads = self.get()) ads->rewardListeners.invoke();
        });
    } else {
        engine::log::info("not show RewardedA ad");
    }
    invokeRealtime(&AdsManager::RequestAndLoadRewardedAd, 2.0);
}

// The registered names are separate from the members: "OnUserEarnedRewardEvent" stands for
// rewardListeners, so anything that refers to the text depends on it staying the same.
LONGSHOT_COMPONENT(AdsManager) {
    type.field("AppOpenAdId", &AdsManager::AppOpenAdId)
        .field("BannerAdId", &AdsManager::BannerAdId)
        .field("InterstitialAdId", &AdsManager::InterstitialAdId)
        .field("RewardedAdId", &AdsManager::RewardedAdId)
        .field("OnUserEarnedRewardEvent", &AdsManager::rewardListeners)
        .op("LoadBannerAd", &AdsManager::LoadBannerAd)
        .op("DestroyBannerAd", &AdsManager::DestroyBannerAd)
        .op("ShowAd", &AdsManager::ShowAd)
        .op("HideAd", &AdsManager::HideAd)
        .op("LogResponseInfo", &AdsManager::LogResponseInfo)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("ShowAppOpenAd", &AdsManager::ShowAppOpenAd)
        .op("ShowRewardedAd", &AdsManager::ShowRewardedAd);
}

} // namespace game
