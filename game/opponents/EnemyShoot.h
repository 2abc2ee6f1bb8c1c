#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace game {

class DamageManager;

// Cosmetic fire between scripted characters (thugs and police) that never touches the player.
// A police officer's health bar drains with each of its own shots, and the officer dies when the
// bar is empty.
class EnemyShoot : public engine::Component {
public:
    engine::Ref<DamageManager> damagaMan;
    engine::Ref<engine::GameObject> MuzzlePoint;
    engine::TemplateRef ShootFX;
    engine::AssetRef<engine::AudioClip> SoundShoot;
    engine::Ref<engine::AudioSource> Audio;
    bool isPolice = false;
    engine::Ref<engine::Slider> myHealth;
    float health = 5.0f;
    float damageToPolice = 0.2f;

    void Start() override;

    void ThugShoot();
    void PoliceShoot();

private:
    // The muzzle effect and the sound of one shot; true when there was an effect to show.
    bool shoot();
};

} // namespace game
