/*
 * Answers advertisement requests from the game's own list of spots. Full-screen loads and banner
 * loads both go through request, which starts the answerLater coroutine; after the latency it
 * passes on either a spot or an error. A full-screen answer is wrapped in a LocalFullScreenAd,
 * which hands itself to the shared screen when shown, while a LocalBanner keeps a copy of the spot
 * and draws it on the shared strip. initialize must have run by the time the latency ends, or the
 * request is refused.
 */
#include "kits/ads/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

namespace kits {

namespace {

double setting(const char* key, double fallback, double min, double max) {
    return engine::Engine::current().settings().number(key, fallback, min, max);
}

float showSeconds(AdKind kind) {
    switch (kind) {
    case AdKind::Rewarded:
        return static_cast<float>(setting("adRewardedSeconds", 5, 1, 60));
    case AdKind::Interstitial:
        return static_cast<float>(setting("adInterstitialSeconds", 3, 0, 30));
    case AdKind::AppOpen:
        // An app-open spot has no timed part, so it takes the 0 below.
        break;
    }
    return 0;
}

// One loaded spot, good for a single showing. It has to be owned by a shared_ptr, since show
// passes shared_from_this to the screen.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(AdKind kind, AdSpot spot, engine::Ref<AdSpotScreen> screen)
        : kind_(kind), spot_(std::move(spot)), screen_(screen) {}

    // The screen is shared, so a spot already on it blocks the other loaded advertisements until
    // it is closed.
    bool canShow() const override { return !shown_ && !destroyed_ && screen_ && !screen_->busy(); }

    void show(std::function<void()> onEarned) override {
        if (!canShow()) {
            if (auto failed = onFailedToShow)
                failed(AdError{shown_ ? "The advertisement was shown already." : "The advertisement cannot be shown now."});
            return;
        }
        // Set before present, which raises onOpened before it returns: a handler that calls show
        // again must find this advertisement used up.
        shown_ = true;
        screen_->present({kind_, spot_, showSeconds(kind_), shared_from_this(), std::move(onEarned)});
    }

    // Only bars a later show. The screen holds its own pointer while the spot is up, so that
    // showing is not cut short.
    void destroy() override { destroyed_ = true; }

private:
    AdKind kind_;
    AdSpot spot_;
    engine::Ref<AdSpotScreen> screen_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// A banner's state apart from the strip: the strip shows its spot only when loaded_ is set and
// hidden_ is not. destroyed_ is final; load, answered and refresh do nothing after it.
class LocalBanner final : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(engine::Ref<LocalAdNetwork> network, std::string unitId) : network_(network), unitId_(std::move(unitId)) {}

    // Kept out of the constructor because shared_from_this throws until a shared_ptr owns the
    // object.
    void attach() {
        if (AdBannerStrip* strip = strip_()) strip->hold(shared_from_this());
    }

    void load(const AdRequest& request) override {
        if (destroyed_ || !network_) return;
        // Weak, so a waiting request does not keep a dropped banner alive; its answer is then
        // discarded.
        std::weak_ptr<LocalBanner> self = shared_from_this();
        network_->request(unitId_, request, [self](const AdSpot* spot, const AdError* error, const std::string& response) {
            if (auto banner = self.lock()) banner->answered(spot, error, response);
        });
    }

    void show() override {
        hidden_ = false;
        refresh();
    }
    void hide() override {
        hidden_ = true;
        refresh();
    }
    void destroy() override {
        destroyed_ = true;
        if (AdBannerStrip* strip = strip_()) strip->release(this);
    }
    std::string responseInfo() const override { return response_; }

private:
    AdBannerStrip* strip_() const { return network_ ? network_->banner.get() : nullptr; }

    void answered(const AdSpot* spot, const AdError* error, const std::string& response) {
        if (destroyed_) return;
        response_ = response;
        // A failed reload leaves spot_ and loaded_ alone, so a spot loaded earlier stays on the
        // strip.
        if (error) {
            if (auto failed = onLoadFailed) failed(*error);
            return;
        }
        // Copied, because the pointer leads into the network's own list.
        spot_ = *spot;
        loaded_ = true;
        // Raised before the strip is refreshed, so a handler that calls hide keeps the new spot
        // off the strip and no impression is reported.
        if (auto loaded = onLoaded) loaded(response);
        refresh();
        if (!hidden_)
            if (auto impression = onImpression) impression();
    }

    void refresh() {
        AdBannerStrip* strip = strip_();
        if (!strip || destroyed_) return;
        if (loaded_ && !hidden_)
            strip->show(this, spot_);
        else
            strip->hide(this);
    }

    engine::Ref<LocalAdNetwork> network_;
    std::string unitId_;
    std::string response_;
    AdSpot spot_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

} // namespace

void LocalAdNetwork::Awake() {
    if (!AdNetwork::instance) AdNetwork::instance = this;
}

void LocalAdNetwork::initialize(std::function<void(const AdapterStatus*)> done) {
    // Set before done runs, which happens within this call. The status map is a local, so done
    // must copy what it wants to keep.
    initialised_ = true;
    const AdapterStatus status{{"LocalAdNetwork", spots.empty() ? "Ready (no spots)" : "Ready"}};
    if (done) done(&status);
}

// The position is ignored: banners share the one strip, wherever it is placed.
std::shared_ptr<BannerView> LocalAdNetwork::createBanner(const std::string& unitId, AdPosition) {
    auto b = std::make_shared<LocalBanner>(engine::Ref<LocalAdNetwork>(this), unitId);
    b->attach();
    return b;
}

void LocalAdNetwork::loadInterstitial(const std::string& unitId, const AdRequest& request, Loaded done) {
    loadFullScreen(AdKind::Interstitial, unitId, request, std::move(done));
}

void LocalAdNetwork::loadAppOpen(const std::string& unitId, AdOrientation, const AdRequest& request, Loaded done) {
    loadFullScreen(AdKind::AppOpen, unitId, request, std::move(done));
}

void LocalAdNetwork::loadRewarded(const std::string& unitId, const AdRequest& request, Loaded done) {
    loadFullScreen(AdKind::Rewarded, unitId, request, std::move(done));
}

void LocalAdNetwork::loadFullScreen(AdKind kind, const std::string& unitId, const AdRequest& request, Loaded done) {
    engine::Ref<AdSpotScreen> shownOn = screen;
    this->request(unitId, request,
                  [kind, shownOn, done = std::move(done)](const AdSpot* spot, const AdError* error, const std::string&) {
                      if (!done) return;
                      if (error) return done(nullptr, error);
                      done(std::make_shared<LocalFullScreenAd>(kind, *spot, shownOn), nullptr);
                  });
}

void LocalAdNetwork::request(const std::string& unitId, const AdRequest& request, Answer answer) {
    startCoroutine(answerLater(unitId, request, std::move(answer)));
}

// Takes its arguments by value: the coroutine outlives the call that started it, and references
// would dangle after the first wait.
engine::Routine LocalAdNetwork::answerLater(std::string unitId, AdRequest request, Answer answer) {
    // Refusals wait too. The checks below see the state after the wait, so a request made just
    // before initialize can still be filled.
    co_await engine::waitForSecondsRealtime(setting("adLoadLatency", 0.5, 0, 60));
    if (!initialised_) {
        const AdError error{"The advertising service is not initialised."};
        co_return answer(nullptr, &error, "unit " + unitId + ": not initialised");
    }
    // With no spots, fills is not called and no fill credit is spent.
    if (spots.empty() || !fills(setting("adFillRate", 1, 0, 1))) {
        const AdError error{"No fill: there is no advertisement to show."};
        co_return answer(nullptr, &error, "unit " + unitId + ": no fill");
    }
    // One turn for banners and full-screen loads alike: with three spots, successive fills take 0,
    // 1, 2, then 0 again.
    const std::size_t index = nextSpot_++ % spots.size();
    const ConsentService* consent = ConsentService::instance.get();
    const bool personalised = consent && consent->personalisedAds();
    // Keywords appear only in the response text and do not affect which spot is chosen. Without a
    // consent service they count as withheld.
    const std::string keywords = !personalised              ? "withheld"
                                 : request.keywords.empty() ? "none"
                                                            : fmt::format("{}", fmt::join(request.keywords, ", "));
    answer(&spots[index], nullptr,
           fmt::format("unit {}: house spot {} of {} (keywords: {})", unitId, index + 1, spots.size(), keywords));
}

// Spreads the fills evenly, the first request filled: at 0.5 every second request is, at 1 all,
// at 0 none.
bool LocalAdNetwork::fills(double rate) {
    // Returns before touching the credit; otherwise the starting credit of 1 would fill one
    // request even at rate 0.
    if (rate <= 0) return false;
    // At 0.5 the credit goes 1 (filled), 0.5 (not), 1 (filled). The tolerance absorbs rounding:
    // ten additions of 0.1 come to slightly under 1, which would delay the fill by one request.
    const bool fill = fillCredit_ >= 1.0 - 1e-9;
    if (fill) fillCredit_ -= 1.0;
    fillCredit_ += rate;
    return fill;
}

LONGSHOT_COMPONENT(LocalAdNetwork) {
    type.field("spots", &LocalAdNetwork::spots).field("screen", &LocalAdNetwork::screen).field("banner", &LocalAdNetwork::banner);
}

} // namespace kits
