#include "game/frontend/SenstivitySettings.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/SensitivityReceiver.h"
#include "game/profile/PlayerPrefsManager.h"

#include <cmath>

namespace game {

namespace {
// Nearest whole number, a value exactly halfway going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2); std::round alone would take halves away from zero.
float roundHalfToEven(float v) {
    if (std::fabs(v - std::trunc(v)) == 0.5f) return 2.0f * std::round(v / 2.0f);
    return std::round(v);
}
} // namespace

void SenstivitySettings::OnEnable() { Init(); }

void SenstivitySettings::Init() {
    sen = roundHalfToEven(PlayerPrefsManager::GetSensitivity());
    // Shown without notifying: Test() would save the rounded value over the player's own.
    if (slider) slider->setValueWithoutNotify(sen);
    LoadSetting();
}

void SenstivitySettings::Test() {
    if (source) source->play();
    if (slider) PlayerPrefsManager::SetSensitivity(slider->value());
    LoadSetting();
}

void SenstivitySettings::LoadSetting() {
    // The input controller exists only in mission scenes; the menu has none.
    if (SensitivityReceiver* receiver = SensitivityReceiver::instance.get())
        receiver->SetSensitivity(PlayerPrefsManager::GetSensitivity());
}

LONGSHOT_COMPONENT(SenstivitySettings) {
    type.field("slider", &SenstivitySettings::slider)
        .field("source", &SenstivitySettings::source)
        .op("Init", &SenstivitySettings::Init)
        .op("Test", &SenstivitySettings::Test);
}

} // namespace game
