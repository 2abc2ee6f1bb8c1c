#pragma once

#include "engine/runtime/Providers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kits {

struct AdError {
    std::string message;
};

// What an ad request carries: its targeting keywords (used only where the player allowed
// personalised advertising).
struct AdRequest {
    std::vector<std::string> keywords;
};

enum class AdPosition { Top, TopRight, Bottom };
enum class AdOrientation { Landscape, LandscapeLeft, Portrait };

// A banner strip. The events only report; a banner shows once it has loaded, until hidden or
// destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;

    std::function<void(const std::string& response)> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void(long long valueMicros, const std::string& currency)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onFullScreenOpened;
    std::function<void()> onFullScreenClosed;

    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    // How the last load was answered, for the log.
    virtual std::string responseInfo() const = 0;
};

// A loaded full-screen advertisement (interstitial, app-open or rewarded), shown at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;

    virtual bool canShow() const = 0;
    // `onEarned` runs once when the player has earned a rewarded advertisement's reward.
    virtual void show(std::function<void()> onEarned = {}) = 0;
    // Lets go of the advertisement; one on screen plays on to its close.
    virtual void destroy() = 0;
};

// The advertising service. Load results and events arrive on the main thread, during frames.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    static inline engine::Instance<AdNetwork> instance;

    using AdapterStatus = std::map<std::string, std::string>; // adapter name -> state
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

    // `done` receives every adapter's state, or null when initialisation failed.
    virtual void initialize(std::function<void(const AdapterStatus*)> done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdPosition position) = 0;
    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request, Loaded done) = 0;
    virtual void loadAppOpen(const std::string& unitId, AdOrientation orientation, const AdRequest& request, Loaded done) = 0;
    virtual void loadRewarded(const std::string& unitId, const AdRequest& request, Loaded done) = 0;
};

// Asks the player whether advertising may use what it knows of them, and keeps the answer.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    static inline engine::Instance<ConsentService> instance;

    struct Parameters {
        bool underAgeOfConsent = false;
    };
    using Done = std::function<void(const AdError* error)>;

    // Finds out whether consent is still to be asked (`done` with an error if that cannot be known).
    virtual void update(const Parameters& parameters, Done done) = 0;
    // Shows the consent form when an answer is needed; `done` once it is answered (or not needed).
    virtual void loadAndShowFormIfRequired(Done done) = 0;
    virtual bool canRequestAds() const = 0;
    // The player allowed advertising to be chosen for them.
    virtual bool personalisedAds() const = 0;
};

} // namespace kits
