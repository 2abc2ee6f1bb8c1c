/*
 * Sets the graphic's alpha from the time since the component was enabled, so enabling it starts a
 * flash and enabling it again restarts from the peak.
 */
#include "game/player/HitFlash.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace game {

void HitFlash::OnEnable() {
    if (!graphic) graphic = gameObject().getComponent<engine::Graphic>();
    shownAt_ = engine::Time::time();
    // Applied at once, so the alpha left from an earlier flash is not kept.
    LateUpdate();
}

float HitFlash::alphaAt(double seconds) const {
    const float s = fadeSeconds > 0.0f ? std::clamp(static_cast<float>(seconds) / fadeSeconds, 0.0f, 1.0f) : 1.0f;
    // The square makes the fade fast at first: with peak 0.75 and hold 0, half the time leaves
    // 0.75 * 0.25 = 0.1875. A fade time of zero goes straight to the hold.
    return peak * (hold + (1.0f - hold) * (1.0f - s) * (1.0f - s));
}

void HitFlash::LateUpdate() {
    if (engine::Graphic* g = graphic.get()) g->color.a = alphaAt(engine::Time::time() - shownAt_);
}

LONGSHOT_COMPONENT(HitFlash) {
    type.field("graphic", &HitFlash::graphic)
        .field("peak", &HitFlash::peak)
        .field("hold", &HitFlash::hold)
        .field("fadeSeconds", &HitFlash::fadeSeconds);
}

} // namespace game
