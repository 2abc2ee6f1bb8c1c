#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/AdSpot.h"

#include <functional>
#include <memory>

namespace kits {

enum class AdKind { Interstitial, AppOpen, Rewarded };

// The full-screen spot of the local advertising service, drawn over everything. A rewarded spot
// counts its seconds down and pays only when watched to the end (closing it earlier pays nothing);
// an interstitial can be closed once its seconds are over; an app-open spot at once. The count
// runs in real time, so it runs behind a paused or slowed game alike.
class AdSpotScreen : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> kindText;
    engine::Ref<engine::Text> headlineText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::Image> accentImage;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeText;

    struct Showing {
        AdKind kind = AdKind::Interstitial;
        AdSpot spot;
        float seconds = 0; // to watch (rewarded) or before it can be closed (interstitial)
        std::shared_ptr<FullScreenAd> ad;
        std::function<void()> onEarned;
    };

    bool busy() const { return showing_ != nullptr; }
    // Puts the spot on screen and reports it opened.
    void present(Showing showing);
    // The close control: ends the spot and reports it closed, unless it cannot be closed yet.
    void Close();

    void Awake() override;

private:
    engine::Routine count(float seconds);
    void showRemaining(float remaining);

    std::unique_ptr<Showing> showing_;
    bool closable_ = false;
};

} // namespace kits
