#pragma once

#include "engine/core/Asset.h"

namespace engine {
class AudioSource;
}

namespace game {

// A designer-made sound asset that knows how to play itself on a source (a random clip, volume
// and pitch; or a weighted choice of other events).
class AudioEvent : public engine::Asset {
public:
    virtual void Play(engine::AudioSource* source) const = 0;
};

} // namespace game
