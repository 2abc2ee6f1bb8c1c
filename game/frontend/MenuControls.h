#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

// The click of a menu control; a missing source is silent.
inline void playClick(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

// Activates or deactivates a referenced object; a missing one is skipped.
inline void setObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

} // namespace game
