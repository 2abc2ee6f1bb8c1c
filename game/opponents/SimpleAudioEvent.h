#pragma once

#include "engine/audio/AudioClip.h"
#include "game/opponents/AudioEvent.h"
#include "game/opponents/RangedFloat.h"

#include <vector>

namespace game {

// One of `clips`, at a volume and pitch drawn from their ranges.
class SimpleAudioEvent : public AudioEvent {
public:
    std::vector<engine::AssetRef<engine::AudioClip>> clips;
    RangedFloat volume;
    RangedFloat pitch;

    void Play(engine::AudioSource* source) const override;
};

} // namespace game
