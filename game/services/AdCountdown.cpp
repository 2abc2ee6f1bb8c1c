/*
 * Counts down on an optional panel, hides it, and then asks the shared advertising controller for
 * an interstitial.
 */
#include "game/services/AdCountdown.h"

#include "game/services/Advertising.h"

namespace game {

engine::Routine ShowInterstitialWithCountdown(engine::Ref<engine::GameObject> viewAdMenu, engine::Ref<engine::Text> countdownText,
                                              int countdownDuration) {
    if (viewAdMenu) viewAdMenu->setActive(true);
    int n = countdownDuration;
    auto show = [&] {
        if (countdownText) countdownText->text = "Viewing Advertisement.... " + std::to_string(n);
    };
    show();
    // A duration of 3 writes 3, 2, 1 and 0 over about 1.5 s; zero or less is written once without
    // waiting.
    while (n > 0) {
        co_await engine::waitForSecondsRealtime(0.5);
        --n;
        show();
    }
    if (viewAdMenu) viewAdMenu->setActive(false);
    if (Advertising* ads = Advertising::instance.get(); ads && ads->canShowInterstitial()) ads->ShowInterstitialAd();
}

} // namespace game
