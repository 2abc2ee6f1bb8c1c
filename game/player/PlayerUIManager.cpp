/*
 * Publishes the scene's scope display through a shared instance and reaches the zoom settings
 * through the slider's own object.
 */
#include "game/player/PlayerUIManager.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/SliderSettings.h"

namespace game {

// A display that wakes later replaces the earlier one.
void PlayerUIManager::Awake() { instance = this; }

SliderSettings* PlayerUIManager::sliderSettings() const {
    const engine::Slider* s = slider.get();
    return s ? s->gameObject().getComponent<SliderSettings>() : nullptr;
}

LONGSHOT_COMPONENT(PlayerUIManager) {
    type.field("scope", &PlayerUIManager::scope)
        .field("noise", &PlayerUIManager::noise)
        .field("slider", &PlayerUIManager::slider);
}

} // namespace game
