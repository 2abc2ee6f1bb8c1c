/*
 * Draws one banner at a time on a shared strip. A banner takes the strip with hold, fills and
 * reveals it with show, and gives it up with release. Calls from a banner that is not the holder
 * are ignored, so an old one cannot disturb its successor.
 */
#include "kits/ads/AdBannerStrip.h"

#include "engine/reflect/Registry.h"

namespace kits {

void AdBannerStrip::Awake() {
    if (panel) panel->setActive(false);
}

void AdBannerStrip::hold(const std::shared_ptr<BannerView>& banner) {
    // The latest caller displaces the previous holder, and the panel stays hidden until the new
    // one calls show.
    holder_ = banner;
    if (panel) panel->setActive(false);
}

void AdBannerStrip::release(const BannerView* banner) {
    if (!holds(banner)) return;
    holder_.reset();
    if (panel) panel->setActive(false);
}

void AdBannerStrip::show(const BannerView* banner, const AdSpot& spot) {
    if (!holds(banner)) return;
    if (headlineText) headlineText->text = spot.headline;
    if (actionText) actionText->text = spot.action;
    if (accentImage) accentImage->color = spot.accent;
    if (panel) panel->setActive(true);
}

void AdBannerStrip::hide(const BannerView* banner) {
    if (holds(banner) && panel) panel->setActive(false);
}

void AdBannerStrip::Clicked() {
    // The strip does not own the banner; locking keeps it alive while its handler runs.
    std::shared_ptr<BannerView> banner = holder_.lock();
    if (!banner) return;
    // Calling a copy lets the handler replace or clear onClicked while it runs.
    if (auto clicked = banner->onClicked) clicked();
}

LONGSHOT_COMPONENT(AdBannerStrip) {
    type.field("panel", &AdBannerStrip::panel)
        .field("headlineText", &AdBannerStrip::headlineText)
        .field("actionText", &AdBannerStrip::actionText)
        .field("accentImage", &AdBannerStrip::accentImage)
        .op("Clicked", &AdBannerStrip::Clicked);
}

} // namespace kits
