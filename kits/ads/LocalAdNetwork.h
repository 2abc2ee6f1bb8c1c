#pragma once

#include "engine/core/Component.h"
#include "kits/ads/AdBannerStrip.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/AdSpot.h"
#include "kits/ads/AdSpotScreen.h"

#include <functional>
#include <vector>

namespace kits {

// The game's own advertising service, for a game without a network: it answers every request with
// one of the game's promotional spots, in turn, shown full screen by `screen` and as a strip by
// `banner`. Settings (content/settings.json, read at each request) make its answers like a real
// service's: adFillRate (0..1, the share of requests answered with a spot, spread evenly),
// adLoadLatency (seconds of real time before an answer), adRewardedSeconds and
// adInterstitialSeconds (how long a rewarded spot runs, and before an interstitial can be closed).
// A copy installs itself as the service unless one is already installed.
class LocalAdNetwork : public engine::Component, public AdNetwork {
public:
    std::vector<AdSpot> spots;
    engine::Ref<AdSpotScreen> screen;
    engine::Ref<AdBannerStrip> banner;

    void Awake() override;

    void initialize(std::function<void(const AdapterStatus*)> done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdPosition position) override;
    void loadInterstitial(const std::string& unitId, const AdRequest& request, Loaded done) override;
    void loadAppOpen(const std::string& unitId, AdOrientation orientation, const AdRequest& request, Loaded done) override;
    void loadRewarded(const std::string& unitId, const AdRequest& request, Loaded done) override;

    using Answer = std::function<void(const AdSpot* spot, const AdError* error, const std::string& response)>;
    // Answers a request for `unitId` after the load latency: a spot, or why there is none.
    void request(const std::string& unitId, const AdRequest& request, Answer answer);

    bool initialised() const { return initialised_; }

private:
    engine::Routine answerLater(std::string unitId, AdRequest request, Answer answer);
    void loadFullScreen(AdKind kind, const std::string& unitId, const AdRequest& request, Loaded done);
    bool fills(double rate);

    bool initialised_ = false;
    double fillCredit_ = 1; // fills owed; a request is filled while at least one is
    std::size_t nextSpot_ = 0;
};

} // namespace kits
