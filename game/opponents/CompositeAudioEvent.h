#pragma once

#include "game/opponents/AudioEvent.h"

#include <vector>

namespace game {

// One entry of a composite sound: another event and how likely it is to be picked.
struct CompositeEntry {
    engine::AssetRef<AudioEvent> Event;
    float Weight = 1.0f;
};

// Plays one of its entries, picked at random by weight.
class CompositeAudioEvent : public AudioEvent {
public:
    std::vector<CompositeEntry> Entries;

    void Play(engine::AudioSource* source) const override;
};

} // namespace game
