#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace engine {
class ParticleSystem;
}

namespace kits {
class PlayerHealthBase;
}

namespace game {

class DamageManager;

// One enemy shot (an instant hit) or one homing missile every `timeToShoot` seconds, counted in
// physics steps, for as long as the enemy lives and `isFiring` is set. The enemy's death gives
// the player a small health bonus, once.
class EnemyFire : public engine::Component {
public:
    bool isFiring = true;
    bool haveMissile = false;
    engine::TemplateRef missilePrefab; // carries ShellExplosion
    engine::Ref<engine::GameObject> firTransform;
    engine::AssetRef<engine::AudioClip> missileShoot;
    bool pvpEnemy = false; // a random interval of 6 to 11 seconds
    engine::Ref<engine::ParticleSystem> ShootFX;
    engine::AssetRef<engine::AudioClip> SoundShoot;
    float timeToShoot = 15.0f; // the interval; counts down at run time
    float damage = 0.0f;
    float healthToAdd = 3.0f;
    engine::EventList OnFireEvent; // after every direct shot
    engine::Ref<engine::AudioSource> audioS;
    float orignalTime = 15.0f;
    bool gotBonus = false;
    engine::Ref<kits::PlayerHealthBase> playerHealth;
    engine::Ref<DamageManager> damageManager;
    engine::Ref<engine::GameObject> player;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

    void FindPlayer();
    void FireMissile();
    void Fire();
    void IncrementHealth();
    void StopFire() { isFiring = false; }
    void StartFire() { isFiring = true; }

private:
    bool subscribed_ = false;
};

} // namespace game
