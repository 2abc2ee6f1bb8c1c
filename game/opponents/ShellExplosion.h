#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/Routine.h"

#include <vector>

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game {

// An enemy's missile: it homes on the point where the player stood at launch, off by a random
// spread, and explodes at the first contact, hurting whatever of the player lies within its
// radius and shaking the player's camera with a haptic pulse. After the blast it is invisible and
// inert until its sound has played out.
class ShellExplosion : public engine::Component {
public:
    unsigned playermask = 0; // what the blast hurts
    engine::Ref<engine::ParticleSystem> explosionParticles;
    engine::Ref<engine::AudioSource> explosionAudio;
    std::vector<engine::AssetRef<engine::AudioClip>> explosionClip;
    float maxLifeTime = 3.0f;
    float explosionRadius = 5.0f;
    float speed = 0.0f;    // units per second
    float accuracy = 0.0f; // percent; 100 flies straight
    float CameraShakeStrength = 1.0f;
    float CollapseTime = 5.0f; // seconds of shake
    engine::Vec3 offset{0.0f};
    engine::Ref<engine::Rigidbody> rb;
    engine::Vec3 target{0.0f};
    engine::Vec3 direction{0.0f};
    engine::Quat rotation{1, 0, 0, 0};
    std::vector<engine::Ref<engine::Collider>> colliders; // caught by the last blast
    engine::Ref<engine::GameObject> playerCam;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

    void RandomShot();
    void SetDestiantion(engine::GameObject* obj, engine::Vec3 destination);
    void DoCameraShake();
    void SetTarget(engine::Vec3 value) { target = value; }
    void DamageEffectOff();
    // The blast, once: what happens at the first contact.
    void Explode();
    bool exploded() const { return exploded_; }

private:
    engine::Routine shake();
    void damageInRadius();
    void releaseParticles();
    void playBlastSound();
    void goInert();
    void restoreCamera();

    bool exploded_ = false;
    bool shaking_ = false;
    engine::Vec3 shakeBase_{0.0f};
};

} // namespace game
