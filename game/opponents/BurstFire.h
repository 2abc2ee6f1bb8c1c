#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/Routine.h"
#include "game/opponents/AudioEvent.h"

namespace kits {
class PlayerHealthBase;
}

namespace game {

class DamageManager;
class ObjectPooler;

// Automatic fire in bursts: every shot is an instant hit on the player's health, with a pooled
// muzzle flash and the fire sound. Fire is allowed while `_canfire` is set: by the animator's
// Shoot state (StartFire) or by a timed window (FireEvent). A gunman that dies by animation
// stops firing at once.
class BurstFire : public engine::Component {
public:
    bool _canfire = false;
    engine::Ref<engine::GameObject> target; // aim point of the projectile visual (SpawnVFX)
    engine::AssetRef<AudioEvent> fireSound;
    float fireRate = 0.097f; // shortest time between two shots
    int burstShots = 3;
    float timeBetweenBrust = 1.5f; // pause after a burst
    float damage = 2.0f;
    engine::Ref<engine::GameObject> muzzlePoint;
    engine::Ref<ObjectPooler> bulletPoller;
    engine::Ref<ObjectPooler> muzzlePoller;
    engine::Ref<engine::AudioSource> audioSource;
    float shootStartTime = 0.0f; // time of the last shot
    bool shooting = false;       // a shot was fired less than fireRate ago (cleared lazily)
    bool doneShooting = false;   // the current burst is used up
    int randShotsAmt = 0;        // extra shots per burst; 1 after the first shot
    int shotsFired = 0;
    int interval = 3; // a burst step may start every interval-th frame
    engine::Ref<engine::GameObject> player;
    engine::Ref<kits::PlayerHealthBase> playerHealth;
    float waitBetweenBrust = 1.5f;
    float waitBeforeFire = 1.0f;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    void FindPlayer();
    void Fire();
    void ShootOneBullet();
    void MuzzleFlash();
    void SpawnVFX();
    // Opens a window of `time` seconds after a one-second warm-up; its end stops every burst.
    void FireEvent(float time);
    // Opens an unlimited window after a one-second warm-up.
    void StartFire();

private:
    engine::Routine burstStep();
    engine::Routine fireWindow(float time);
    engine::Routine startFiring();
    engine::GameObject* placeFromPool(ObjectPooler* pool);
    void sanitize();

    engine::Ref<DamageManager> character_;
    bool subscribed_ = false;
};

} // namespace game
