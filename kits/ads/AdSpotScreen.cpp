/*
 * Runs one full-screen spot at a time on a shared panel. present stores the spot in showing_,
 * fills the widgets and, except for an app-open spot, starts the count coroutine, which redraws
 * the remaining seconds each frame and at the end pays a rewarded spot. Close ends that coroutine,
 * empties showing_ and reports the advertisement closed. busy() reads showing_, so callers check
 * it before present, which replaces a current spot without reporting it closed.
 */
#include "kits/ads/AdSpotScreen.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <cmath>

namespace kits {

namespace {

const char* kindLine(AdKind kind) {
    switch (kind) {
    case AdKind::Rewarded:
        return "Rewarded video - watch to the end for your reward";
    case AdKind::AppOpen:
        return "Welcome back";
    case AdKind::Interstitial:
        break;
    }
    return "Advertisement";
}

void setText(engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Runs an event handler from a copy: the handler may replace or drop the advertisement it belongs to.
template <class... A> void raise(const std::function<void(A...)>& handler, A... args) {
    if (auto copy = handler) copy(args...);
}

} // namespace

void AdSpotScreen::Awake() {
    if (panel) panel->setActive(false);
}

void AdSpotScreen::present(Showing showing) {
    showing_ = std::make_unique<Showing>(std::move(showing));
    const Showing& s = *showing_;
    setText(kindText, kindLine(s.kind));
    setText(headlineText, s.spot.headline);
    setText(bodyText, s.spot.body);
    setText(actionText, s.spot.action);
    if (accentImage) accentImage->color = s.spot.accent;
    if (panel) panel->setActive(true);
    // Only an interstitial with seconds to run starts locked. showRemaining copies this flag to
    // the button, so it is set first.
    closable_ = s.kind != AdKind::Interstitial || s.seconds <= 0;
    showRemaining(s.kind == AdKind::AppOpen ? 0 : s.seconds);
    if (s.kind != AdKind::AppOpen) startCoroutine(count(s.seconds));
    // A pointer of its own, because the handler may call Close, which destroys showing_ and leaves
    // s dangling.
    std::shared_ptr<FullScreenAd> ad = s.ad;
    raise(ad->onOpened);
}

engine::Routine AdSpotScreen::count(float seconds) {
    const double start = engine::Time::unscaledTime();
    for (;;) {
        const float remaining = seconds - static_cast<float>(engine::Time::unscaledTime() - start);
        if (remaining <= 0) break;
        showRemaining(remaining);
        co_await engine::nextFrame();
    }
    closable_ = true;
    showRemaining(0);
    if (showing_ && showing_->kind == AdKind::Rewarded) {
        // Taken out before the call, so the reward cannot be paid twice and the function outlives
        // showing_ if the handler drops it.
        std::function<void()> earned = std::move(showing_->onEarned);
        showing_->onEarned = nullptr;
        if (earned) earned();
    }
}

void AdSpotScreen::showRemaining(float remaining) {
    if (!showing_) return;
    const Showing& s = *showing_;
    // Rounded up, so the count ends on 1 rather than 0: with 3.2 of 5 seconds left the label says
    // 4 and the bar stands at 1 - 3.2 / 5 = 0.36.
    const int whole = static_cast<int>(std::ceil(remaining));
    const bool over = remaining <= 0;
    if (progressImage) progressImage->setFillAmount(s.seconds > 0 ? 1.0f - std::max(remaining, 0.0f) / s.seconds : 1.0f);
    switch (s.kind) {
    case AdKind::Rewarded:
        setText(countdownText, over ? "Reward earned" : "Reward in " + std::to_string(whole));
        setText(closeText, over ? "Close" : "Skip (no reward)");
        break;
    case AdKind::Interstitial:
        setText(countdownText, over ? "" : "You can close this in " + std::to_string(whole));
        setText(closeText, "Close");
        break;
    case AdKind::AppOpen:
        setText(countdownText, "");
        setText(closeText, "Continue to the game");
        break;
    }
    if (closeButton) closeButton->interactable = closable_;
}

void AdSpotScreen::Close() {
    if (!showing_ || !closable_) return;
    // Stopped first, so the old count can neither pay this spot's reward later nor unlock the next
    // spot.
    stopAllCoroutines();
    std::shared_ptr<FullScreenAd> ad = showing_->ad;
    // Cleared before onClosed is raised, so busy() is already false and the handler can present
    // another spot; the local pointer keeps the advertisement alive until then.
    showing_.reset();
    if (panel) panel->setActive(false);
    raise(ad->onClosed);
}

LONGSHOT_COMPONENT(AdSpotScreen) {
    type.field("panel", &AdSpotScreen::panel)
        .field("kindText", &AdSpotScreen::kindText)
        .field("headlineText", &AdSpotScreen::headlineText)
        .field("bodyText", &AdSpotScreen::bodyText)
        .field("actionText", &AdSpotScreen::actionText)
        .field("accentImage", &AdSpotScreen::accentImage)
        .field("countdownText", &AdSpotScreen::countdownText)
        .field("progressImage", &AdSpotScreen::progressImage)
        .field("closeButton", &AdSpotScreen::closeButton)
        .field("closeText", &AdSpotScreen::closeText)
        .op("Close", &AdSpotScreen::Close);
}

} // namespace kits
