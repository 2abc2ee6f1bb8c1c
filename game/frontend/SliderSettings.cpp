/*
 * Keeps a slider's lower bound and zoom flag in step with the selected player index. Enabling sets
 * the bound for that index, disabling returns the slider to its maximum, and the change handler
 * derives shouldZoom from the value.
 */
#include "game/frontend/SliderSettings.h"

#include "engine/reflect/Registry.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

float SliderSettings::minimumFor(int sniper) {
    switch (sniper) {
    case 0:
        return 6.0f;
    case 1:
        return 2.0f;
    case 2:
        return 8.0f;
    default:
        // Any other index, negative ones included, gets 1.
        return 1.0f;
    }
}

void SliderSettings::OnEnable() {
    if (slider) slider->setMinValue(minimumFor(PlayerPrefsManager::GetCurrentlySelectedPlayer()));
}

// Leaving the panel opens the scope, so the next activation starts unzoomed.
void SliderSettings::OnDisable() { Reset(); }

void SliderSettings::Reset() {
    if (slider) slider->setValue(slider->maxValue());
}

void SliderSettings::OnChangeFunction() {
    // With a maximum of 10, a value of 9.5 sets the flag and 10 clears it.
    if (slider) shouldZoom = slider->value() != slider->maxValue();
}

LONGSHOT_COMPONENT(SliderSettings) {
    type.field("slider", &SliderSettings::slider)
        .field("shouldZoom", &SliderSettings::shouldZoom)
        .op("Reset", &SliderSettings::Reset)
        .op("OnChangeFunction", &SliderSettings::OnChangeFunction);
}

} // namespace game
