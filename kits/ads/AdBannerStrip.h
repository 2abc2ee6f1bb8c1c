#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/AdSpot.h"

#include <memory>

namespace kits {

// The banner strip of the local advertising service: shows the spot of the one banner that holds
// it while that banner is loaded and not hidden. A tap on it reports a click.
class AdBannerStrip : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> headlineText;
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::Image> accentImage;

    // The banner now on the strip (a newer banner takes it over); shown or not as it says.
    void hold(const std::shared_ptr<BannerView>& banner);
    void release(const BannerView* banner);
    void show(const BannerView* banner, const AdSpot& spot);
    void hide(const BannerView* banner);
    bool holds(const BannerView* banner) const { return holder_.lock().get() == banner; }

    void Clicked();
    void Awake() override;

private:
    std::weak_ptr<BannerView> holder_;
};

} // namespace kits
