#pragma once

#include "engine/core/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// The countdown panel before an interstitial, run by its host on the host's own panel: shows
// "Viewing Advertisement.... n" and counts down every 0.5 s of real time (so it runs while the game
// is paused), then hides the panel and shows an interstitial if one can be shown.
engine::Routine ShowInterstitialWithCountdown(engine::Ref<engine::GameObject> viewAdMenu, engine::Ref<engine::Text> countdownText,
                                              int countdownDuration);

} // namespace game
