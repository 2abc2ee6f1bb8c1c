/*
 * Moves the sound, music, colour and quality choices between the panel's toggles and the saved
 * preferences. Enabling the panel reads the saved values into the toggles without notifying them,
 * then sets the quality level and switches the two audio objects to match. The handlers go the
 * other way: they save the new choice and reuse the same apply steps. On and off are stored as 3
 * and 0, and just an exact 3 reads back as on.
 */
#include "game/frontend/Settings.h"

#include "engine/reflect/Registry.h"
#include "engine/render/QualitySettings.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

namespace {
bool isOn(const engine::Ref<engine::Toggle>& t) { return t && t->isOn(); }

// Showing the saved state is not a change of setting: the toggles' handlers stay quiet.
void show(const engine::Ref<engine::Toggle>& t, bool on) {
    if (t) t->setIsOnWithoutNotify(on);
}

// Switches the object that carries the source, not its volume, so whatever else sits on that
// object goes with it.
void setSourceActive(const engine::Ref<engine::AudioSource>& source, bool on) {
    if (source) source->gameObject().setActive(on);
}
} // namespace

void Settings::OnEnable() { Initialization(); }

void Settings::Initialization() {
    show(AmbientSound, PlayerPrefsManager::GetAmbientSound() == 3);
    show(amplifyColor, PlayerPrefsManager::GetAmbientColor() == 3);
    show(AmbientMusic, PlayerPrefsManager::GetAmbientMusic() == 3);
    InitQuality();
    // These two read the toggles, not the preferences, so they have to come after the show() calls
    // above.
    TurnSound();
    TurnMusic();
}

void Settings::InitQuality() {
    const int q = PlayerPrefsManager::GetQuality();
    // Only the three levels the panel offers move its toggles.
    if (q == 0 || q == 3 || q == 5) {
        show(lowQualityToggle, q == 0);
        show(midQualityToggle, q == 3);
        show(highQualityToggle, q == 5);
    }
    // Applied even when no toggle matches: a stored 2 leaves the three toggles as they were but
    // still sets level 2.
    engine::QualitySettings::setQualityLevel(q);
}

// An unassigned toggle counts as off, so its source's object is switched off.
void Settings::TurnSound() { setSourceActive(buttonAudioSource, isOn(AmbientSound)); }
void Settings::TurnMusic() { setSourceActive(bgMusicAudioSource, isOn(AmbientMusic)); }

void Settings::click() {
    if (buttonAudioSource) buttonAudioSource->play();
}

// Each handler saves, then applies, then clicks: the click source is already off when sound was
// just switched off, and already on when it was just switched on.
void Settings::Set_AmbientSound() {
    PlayerPrefsManager::SetAmbientSound(isOn(AmbientSound) ? 3 : 0);
    TurnSound();
    click();
}

void Settings::Set_AmbientMusic() {
    PlayerPrefsManager::SetAmbientMusic(isOn(AmbientMusic) ? 3 : 0);
    TurnMusic();
    click();
}

void Settings::Set_AmplifyColor() {
    PlayerPrefsManager::SetAmbientColor(isOn(amplifyColor) ? 3 : 0);
    click();
}

void Settings::SetQualityLevel(int id) {
    click();
    if (loadingQuality) loadingQuality->setActive(true);
    // The overlay goes away on a two-second timer, not when the quality change is done.
    invoke(&Settings::HideQuality, 2.0f);
    // Saving has to precede InitQuality, which reads the level back from the preferences instead
    // of taking id.
    PlayerPrefsManager::SetQuality(id);
    InitQuality();
}

void Settings::HideQuality() {
    if (loadingQuality) loadingQuality->setActive(false);
}

LONGSHOT_COMPONENT(Settings) {
    type.field("AmbientSound", &Settings::AmbientSound)
        .field("AmbientMusic", &Settings::AmbientMusic)
        .field("amplifyColor", &Settings::amplifyColor)
        .field("lowQualityToggle", &Settings::lowQualityToggle)
        .field("midQualityToggle", &Settings::midQualityToggle)
        .field("highQualityToggle", &Settings::highQualityToggle)
        .field("lowResToggle", &Settings::lowResToggle)
        .field("medResToggle", &Settings::medResToggle)
        .field("highResToggle", &Settings::highResToggle)
        .field("loadingQuality", &Settings::loadingQuality)
        .field("buttonAudioSource", &Settings::buttonAudioSource)
        .field("bgMusicAudioSource", &Settings::bgMusicAudioSource)
        .op("Initialization", &Settings::Initialization)
        .op("Set_AmbientSound", &Settings::Set_AmbientSound)
        .op("Set_AmbientMusic", &Settings::Set_AmbientMusic)
        .op("Set_AmplifyColor", &Settings::Set_AmplifyColor)
        .op("SetQualityLevel", &Settings::SetQualityLevel)
        .op("HideQuality", &Settings::HideQuality);
}

} // namespace game
