#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Shows and hides objects from controls, with the click sound; hides the offer without it.
class OnOffManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::GameObject> offer;

    void SetFasle(engine::GameObject* g);
    void SetActive(engine::GameObject* g);
    void HideOffer();
};

} // namespace game
