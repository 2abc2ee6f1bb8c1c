#pragma once

#include "engine/core/Component.h"
#include "kits/ads/AdNetwork.h"

#include <string>

namespace kits {

// The consent step of the local advertising service: a dialog (`form`) asking whether advertising
// may be chosen for the player, shown until it is answered, once per profile. The answer is kept
// in the profile under `preferenceKey`: 1 allowed, 2 not allowed; anything else counts as not
// asked yet. A copy installs itself as the service unless one is already installed.
class LocalConsent : public engine::Component, public ConsentService {
public:
    static constexpr int kAllowed = 1;
    static constexpr int kDenied = 2;

    engine::Ref<engine::GameObject> form;
    std::string preferenceKey = "GDPRValue";

    void Awake() override;

    void update(const Parameters& parameters, Done done) override;
    void loadAndShowFormIfRequired(Done done) override;
    bool canRequestAds() const override { return answered(); }
    bool personalisedAds() const override { return answer() == kAllowed; }

    // The form's two buttons.
    void Allow();
    void Deny();

private:
    int answer() const;
    bool answered() const { return answer() == kAllowed || answer() == kDenied; }
    void answerWith(int value);

    Done pending_;
};

} // namespace kits
