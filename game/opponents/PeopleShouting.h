#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"
#include "game/opponents/PerformActionOn.h"

namespace game {

// A crowd's scream: it starts 0.4 s after the player fires (or an enemy dies) and stops when the
// mission ends.
class PeopleShouting : public engine::Component {
public:
    static inline engine::Instance<PeopleShouting> instance;
    PerformActionOn performActionOn = PerformActionOn::WhenBulletFires;
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void PlaySoundOnFire();
    void Delay();
    void StopScreaming();

private:
    ReactionSubscription subscription_;
};

} // namespace game
