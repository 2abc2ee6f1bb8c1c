/*
 * Keeps the player's options as floats in the profile and hands some of them to the engine and the
 * HUD palette. Reads swap an unusable stored value for the option's fallback, whereas writes clamp
 * into the range, store, and then call apply(), which reads its values back from the profile. The
 * store therefore has to come first.
 */
#include "game/frontend/PlayerOptions.h"

#include "engine/audio/AudioMix.h"
#include "engine/platform/Display.h"
#include "engine/render/QualitySettings.h"
#include "game/frontend/ControlBindings.h"
#include "game/frontend/HudPalette.h"
#include "game/profile/PlayerPrefsManager.h"

#include <algorithm>
#include <cmath>

namespace game {

float PlayerOptions::get(const Option& option) {
    if (!PlayerPrefsManager::HasKey(option.key)) return option.fallback;
    // A key of another type reads as a zero that is no choice of the player's.
    if (!PlayerPrefsManager::GetString(option.key).empty()) return option.fallback;
    const float v = PlayerPrefsManager::GetFloat(option.key);
    // Out of range means the fallback, not the nearest bound: a stored FieldOfView of 200 reads as
    // 60, while set() would have saved 90.
    return std::isfinite(v) && v >= option.min && v <= option.max ? v : option.fallback;
}

void PlayerOptions::set(const Option& option, float value) {
    // std::clamp passes NaN through, so it has to be stopped before the profile is written.
    if (!std::isfinite(value)) return;
    PlayerPrefsManager::SetFloat(option.key, std::clamp(value, option.min, option.max));
    apply();
}

const Option* PlayerOptions::find(std::string_view key) {
    for (const Option& o : options::kAll)
        if (o.key == key) return &o;
    return nullptr;
}

void PlayerOptions::apply() {
    engine::AudioMix::setVolumes(get(options::MasterVolume), get(options::MusicVolume), get(options::EffectsVolume));
    engine::Display::setPreferences(
        {on(options::Fullscreen), on(options::VSync), static_cast<int>(std::lround(get(options::FrameRateCap)))});
    HudPalette::use(on(options::ColourBlindHud) ? HudPalette::Kind::ColourBlind : HudPalette::Kind::Standard);
}

void PlayerOptions::applyAtStart() {
    engine::QualitySettings::setQualityLevel(PlayerPrefsManager::GetQuality());
    ControlBindings::load();
    apply();
}

} // namespace game
