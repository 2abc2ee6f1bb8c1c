/*
 * Links two toggles, two audio sources and the saved sound settings. The toggles are the working
 * state: the sources are switched from them, and the profile is read only by showSaved, which
 * therefore has to come before turnSound and turnMusic at the start.
 */
#include "game/mission/MissionSound.h"

#include "game/profile/PlayerPrefsManager.h"

namespace game {

using P = PlayerPrefsManager;

namespace {
// A missing toggle counts as off.
bool isOn(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }
void switchSource(const engine::Ref<engine::AudioSource>& source, bool on) {
    if (source) source->gameObject().setActive(on);
}
} // namespace

void MissionSound::showSaved() const {
    if (soundToggle_) soundToggle_->setIsOnWithoutNotify(P::isSetFlag(P::GetAmbientSound()));
    if (musicToggle_) musicToggle_->setIsOnWithoutNotify(P::isSetFlag(P::GetAmbientMusic()));
}

void MissionSound::turnSound() const { switchSource(click_, isOn(soundToggle_)); }
void MissionSound::turnMusic() const { switchSource(music_, isOn(musicToggle_)); }

void MissionSound::saveSound() const {
    P::SetAmbientSound(isOn(soundToggle_) ? 3 : 0);
    // The source is switched before the click, so turning the sound on makes its own click
    // audible.
    turnSound();
    click();
}

void MissionSound::saveMusic() const {
    P::SetAmbientMusic(isOn(musicToggle_) ? 3 : 0);
    turnMusic();
    click();
}

void MissionSound::click() const {
    if (click_) click_->play();
}

void MissionSound::setMusicVolume(float volume) const {
    if (music_) music_->setVolume(volume);
}

} // namespace game
