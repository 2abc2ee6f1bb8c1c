/*
 * Picks a random clip and plays it on the given source, overwriting that source's clip, volume and
 * pitch each time.
 */
#include "game/opponents/SimpleAudioEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetTypes.h"
#include "engine/core/Random.h"

namespace game {

void SimpleAudioEvent::Play(engine::AudioSource* source) const {
    if (clips.empty() || !source) return;
    // The upper bound is left out, so three clips give an index from 0 to 2.
    source->clip = clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(clips.size())))];
    source->setVolume(engine::Random::range(volume.minValue, volume.maxValue));
    source->setPitch(engine::Random::range(pitch.minValue, pitch.maxValue));
    source->play();
}

LONGSHOT_ASSET(SimpleAudioEvent) {
    type.field("clips", &SimpleAudioEvent::clips)
        .field("volume", &SimpleAudioEvent::volume)
        .field("pitch", &SimpleAudioEvent::pitch);
}

} // namespace game
