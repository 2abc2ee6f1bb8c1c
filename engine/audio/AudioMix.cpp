/*
 * Keeps the player's volumes in per-run storage and tells existing sources when they change.
 * Sources multiply the gain in when they build their parameters, so a sound already playing
 * follows a new volume only once it is refreshed.
 */
#include "engine/audio/AudioMix.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunStatics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
RunStatic<float> masterVolume{1.0f};
RunStatic<float> musicVolume{1.0f};
RunStatic<float> effectsVolume{1.0f};

void store(RunStatic<float>& slot, float value) {
    // NaN and infinities are ignored; a finite 1.7 is stored as 1.
    if (std::isfinite(value)) slot = std::clamp(value, 0.0f, 1.0f);
}
} // namespace

float AudioMix::master() { return masterVolume; }
float AudioMix::volume(AudioGroup group) { return group == AudioGroup::Music ? musicVolume : effectsVolume; }

void AudioMix::setVolumes(float master, float music, float effects) {
    store(masterVolume, master);
    store(musicVolume, music);
    store(effectsVolume, effects);
    if (!Engine::hasCurrent()) return;
    for (AudioSource* source : findObjectsOfType<AudioSource>(true)) source->refreshVolume();
}

} // namespace engine
