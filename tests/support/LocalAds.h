/*
 * Builds a working local ad service in the current world for tests, without a template. The
 * builder writes the ad settings, creates the root with its components and child objects inside
 * one world batch, links them to each other and returns pointers to the parts. The engine must
 * already exist, as the builder takes both settings and world from the current one.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "kits/ads/AdBannerStrip.h"
#include "kits/ads/AdSpotScreen.h"
#include "kits/ads/LocalAdNetwork.h"
#include "kits/ads/LocalConsent.h"

namespace testsupport {

// The local advertising service built in code, as the ads template has it: one object with the
// network and the consent step, its spot screen, banner strip and consent form.
struct LocalAds {
    engine::GameObject* root = nullptr;
    kits::LocalAdNetwork* network = nullptr;
    kits::LocalConsent* consent = nullptr;
    kits::AdSpotScreen* screen = nullptr;
    kits::AdBannerStrip* banner = nullptr;

    // Reads the panel's own active flag, so the screen and its panel must be set, as they are
    // after buildLocalAds.
    bool showing() const { return screen->panel->activeSelf(); }
    std::string kind() const { return screen->kindText->text; }
    engine::Text* countdown() const { return screen->countdownText.get(); }
};

// The text lives on a new child object of the parent, so it is shown and hidden along with that
// parent.
inline engine::Text* labelUnder(engine::GameObject* parent, const char* name) {
    return engine::GameObject::create(name, &parent->transform())->addComponent<engine::Text>();
}

// Builds it in the current world; `extra` adds components to the root before it wakes.
template <class F> LocalAds buildLocalAds(F&& extra) {
    // Written before any ad component exists, so the values are in place whenever the components
    // read them.
    auto& settings = engine::Engine::current().settings();
    settings.set("adLoadLatency", "0");
    settings.set("adRewardedSeconds", "2");
    settings.set("adInterstitialSeconds", "1");
    // The batch holds back waking until endBatch. Without it, components could wake while their
    // screen, banner or form is still unset.
    engine::Engine::current().world().beginBatch();
    LocalAds ads;
    ads.root = engine::GameObject::create("AdsManager");
    // Runs before the ad components are added, so `extra` gets a bare root and cannot look them up
    // yet.
    extra(*ads.root);
    ads.network = ads.root->addComponent<kits::LocalAdNetwork>();
    ads.network->spots = {{"Survival", "They keep coming.", "Play Survival"}, {"PVP", "Four at a time.", "Play PVP"}};
    ads.consent = ads.root->addComponent<kits::LocalConsent>();
    ads.consent->form = engine::GameObject::create("ConsentForm", &ads.root->transform());

    auto* panel = engine::GameObject::create("AdSpot", &ads.root->transform());
    // The component sits on the root and not on its panel, so hiding the panel does not deactivate
    // the component. The banner strip is built the same way.
    ads.screen = ads.root->addComponent<kits::AdSpotScreen>();
    ads.screen->panel = panel;
    ads.screen->kindText = labelUnder(panel, "Kind");
    ads.screen->headlineText = labelUnder(panel, "Headline");
    ads.screen->countdownText = labelUnder(panel, "Countdown");
    ads.screen->closeText = labelUnder(panel, "CloseText");
    ads.screen->closeButton = engine::GameObject::create("Close", &panel->transform())->addComponent<engine::Button>();
    ads.screen->progressImage = engine::GameObject::create("Progress", &panel->transform())->addComponent<engine::Image>();

    auto* strip = engine::GameObject::create("AdBanner", &ads.root->transform());
    ads.banner = ads.root->addComponent<kits::AdBannerStrip>();
    ads.banner->panel = strip;
    ads.banner->headlineText = labelUnder(strip, "BannerHeadline");
    // The network is created first, so its links to screen and banner have to wait until both
    // exist.
    ads.network->screen = ads.screen;
    ads.network->banner = ads.banner;
    engine::Engine::current().world().endBatch();
    return ads;
}

inline LocalAds buildLocalAds() {
    return buildLocalAds([](engine::GameObject&) {});
}

} // namespace testsupport
