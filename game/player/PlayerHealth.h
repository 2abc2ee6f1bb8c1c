#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "kits/weapon/PlayerHealthBase.h"

#include <vector>

namespace game {

// The player's health as the game plays it: a bar that appears with the first hit, a hit flash
// that protects for 3 seconds, and the end of the mission at zero (a failure in the story
// modes, the end of the run in survival and PVP).
class PlayerHealth : public kits::PlayerHealthBase {
public:
    std::vector<engine::AssetRef<engine::AudioClip>> hitSounds; // one at random per accepted hit
    engine::AssetRef<engine::AudioClip> deathSound;
    engine::Ref<engine::Image> healthBar;            // from the mission controller
    engine::Ref<engine::GameObject> healthBarHolder; // from the mission controller
    engine::Ref<engine::GameObject> damageEffect;    // from the mission controller
    engine::Ref<engine::AudioSource> audioSource;    // own object

    void Start() override;
    void Update() override;

    void takeDamage(float amount) override;
    void DamageEffectOff();

private:
    void die();
    void play(const engine::AssetRef<engine::AudioClip>& clip);

    bool dead_ = false;
    bool protected_ = false; // within the protection after an accepted hit
};

} // namespace game
