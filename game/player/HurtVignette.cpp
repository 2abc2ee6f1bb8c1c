#include "game/player/HurtVignette.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"

#include <algorithm>

namespace game {

void HurtVignette::OnEnable() {
    if (!graphic) graphic = gameObject().getComponent<engine::Graphic>();
    lastLost_ = lost();
    LateUpdate();
}

// The larger of the shares gone from the health bar and from the fight's budget slider.
float HurtVignette::lost() const {
    const GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm) return 0.0f;
    float share = 0.0f;
    if (const engine::Image* bar = gsm->healthBar.get()) share = 1.0f - bar->fillAmount();
    if (const engine::Slider* budget = gsm->healthSlider.get();
        budget && budget->gameObject().activeInHierarchy() && budget->maxValue() > budget->minValue())
        share = std::max(share, (budget->maxValue() - budget->value()) / (budget->maxValue() - budget->minValue()));
    return std::clamp(share, 0.0f, 1.0f);
}

float HurtVignette::alphaFor(float share, double sincePulse) const {
    const float fade = pulseSeconds > 0.0f ? std::clamp(1.0f - static_cast<float>(sincePulse) / pulseSeconds, 0.0f, 1.0f) : 0.0f;
    return std::min(1.0f, faint + (full - faint) * std::clamp(share, 0.0f, 1.0f) + pulse * fade);
}

void HurtVignette::LateUpdate() {
    const float now = lost();
    // The bar eases down over several frames; a step of a hundredth or more is a new loss.
    if (now > lastLost_ + 0.01f) pulsedAt_ = engine::Time::time();
    if (now > lastLost_ + 0.01f || now < lastLost_) lastLost_ = now;
    if (engine::Graphic* g = graphic.get()) g->color.a = alphaFor(now, engine::Time::time() - pulsedAt_);
}

LONGSHOT_COMPONENT(HurtVignette) {
    type.field("graphic", &HurtVignette::graphic)
        .field("faint", &HurtVignette::faint)
        .field("full", &HurtVignette::full)
        .field("pulse", &HurtVignette::pulse)
        .field("pulseSeconds", &HurtVignette::pulseSeconds);
}

} // namespace game
