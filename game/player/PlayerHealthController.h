#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class GetHit;

// The draining health slider of levels in which the enemies fight the player: every 2 seconds
// that enemies remain it loses `damageToPlayer`, and the mission fails when it is empty.
class PlayerHealthController : public engine::Component {
public:
    engine::Ref<GetHit> getHit; // its failedTime is the health budget
    engine::AssetRef<engine::AudioClip> SoundShoot;
    engine::Ref<engine::AudioSource> Audio;
    float health = 60.0f;
    float damageToPlayer = 2.0f;

    void Start() override;

    // One drain step.
    void PlayerHealth();

private:
    engine::Ref<engine::Slider> myHealth;
};

} // namespace game
